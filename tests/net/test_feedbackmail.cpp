// The feedback mail without windows: address list, checks, MIME layout and the SMTP dialogue
// with a real aiosmtpd server on loopback.
#include "core/moduleloader.h"
#include "net/feedbackmail.h"
#include "net/mailcomponents.h"
#include "support/servers.h"
#include "support/smtppeer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTest>

using testsupport::kMailUser;
using testsupport::kSupport;
using testsupport::SmtpPeer;

namespace {

// A valid mail from the support mailbox to itself with two body lines; each test changes one field
// of it.
FeedbackMail wish(const QString &subject = QStringLiteral("Wunsch: tarvolo - Version: 1.0.0.0 - "))
{
    FeedbackMail m;
    m.sender = kSupport;
    m.recipients = {kSupport};
    m.subject = subject;
    m.bodyLines = {QStringLiteral("Bitte größere Schrift."), QStringLiteral("Danke!")};
    return m;
}

// Turns a JSON array from the peer's report into strings; anything that is not an array gives an
// empty list.
QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &e : v.toArray())
        out.append(e.toString());
    return out;
}

} // namespace

class TestFeedbackMail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the module loader at the build tree's module folder before the first test runs.
    void initTestCase() { ModuleLoader::setFolder(QStringLiteral(TARVOLO_MODULE_DIR)); }
    void recipient_list_data();
    void recipient_list();
    void offers_login_data();
    void offers_login();
    void control_characters_are_refused_data();
    void control_characters_are_refused();
    void subject_and_text_arrive_with_umlauts_and_blanks_data();
    void subject_and_text_arrive_with_umlauts_and_blanks();
    void login_follows_what_the_server_offers_data();
    void login_follows_what_the_server_offers();
    void attachment_is_the_second_part_with_exact_bytes();
    void missing_attachment_fails_before_anything_is_sent();
    void each_refusal_names_its_step_in_german_data();
    void each_refusal_names_its_step_in_german();
    void a_slow_server_cannot_hold_the_send_past_its_bound_data();
    void a_slow_server_cannot_hold_the_send_past_its_bound();
    void own_address_field_is_read_as_an_address_list_data();
    void own_address_field_is_read_as_an_address_list();
    void a_refused_own_address_sends_nothing_data();
    void a_refused_own_address_sends_nothing();
    void umlauts_in_addresses_data();
    void umlauts_in_addresses();
    void to_header_encodes_names_and_is_folded();
    void unreachable_or_silent_server_ends_in_an_error_data();
    void unreachable_or_silent_server_ends_in_an_error();
    void mail_client_and_message_carry_their_names();
};

void TestFeedbackMail::recipient_list_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("expected");
    // The support address always comes first, and an empty own field adds nobody.
    QTest::newRow("empty: the support mailbox alone") << QString() << QStringList{kSupport};
    QTest::newRow("blanks only add nobody") << QStringLiteral("   ") << QStringList{kSupport};
    QTest::newRow("separators and blanks only")
        << QStringLiteral(" ; , ;") << QStringList{kSupport};
    QTest::newRow("one own address")
        << QStringLiteral("ich@example.org") << QStringList{kSupport, "ich@example.org"};
    // Entries are split at semicolons and commas, trimmed, and empty ones dropped.
    QTest::newRow("semicolon, blank entry and comma")
        << QStringLiteral("a@example.org; ,b@example.org")
        << QStringList{kSupport, "a@example.org", "b@example.org"};
    QTest::newRow("entries trimmed") << QStringLiteral("  a@example.org  ,  b@example.org ;")
                                     << QStringList{kSupport, "a@example.org", "b@example.org"};
}

void TestFeedbackMail::recipient_list()
{
    QFETCH(QString, own);
    QFETCH(QStringList, expected);
    QCOMPARE(FeedbackMailer::recipientList(kSupport, own), expected);
}

void TestFeedbackMail::offers_login_data()
{
    QTest::addColumn<QStringList>("ehlo");
    QTest::addColumn<bool>("login");
    // The keyword may stand among other mechanisms and in a 250- line before the last.
    QTest::newRow("LOGIN among others")
        << QStringList{"250-localhost", "250-AUTH LOGIN PLAIN", "250 HELP"} << true;
    // Matching ignores case and also covers the final "250 " line.
    QTest::newRow("last line, lower case") << QStringList{"250-x", "250 auth plain login"} << true;
    // The AUTH=LOGIN form counts as well.
    QTest::newRow("old AUTH= form") << QStringList{"250-x", "250 AUTH=LOGIN"} << true;
    QTest::newRow("AUTH without LOGIN") << QStringList{"250-x", "250 AUTH PLAIN CRAM-MD5"} << false;
    QTest::newRow("no AUTH at all") << QStringList{"250-x", "250-8BITMIME", "250 HELP"} << false;
    // XLOGIN contains LOGIN but is not an AUTH line, so only a LOGIN word within an AUTH line
    // counts.
    QTest::newRow("LOGIN in another line") << QStringList{"250-XLOGIN", "250 HELP"} << false;
}

void TestFeedbackMail::offers_login()
{
    QFETCH(QStringList, ehlo);
    QFETCH(bool, login);
    QCOMPARE(FeedbackMailer::offersLogin(ehlo), login);
}

void TestFeedbackMail::control_characters_are_refused_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expectedStart");
    const QString subject = QStringLiteral("Wunsch: tarvolo - Version: 1.0.0.0 - Hilfe");
    // The refusal quotes the address with CR and LF shown as <U+000D><U+000A>, so the injected
    // header is visible but never sent.
    QTest::newRow("CR LF in an address")
        << QStringLiteral("a@example.org\r\nBcc: b@example.org") << subject
        << QStringLiteral("Die Adresse \"a@example.org<U+000D><U+000A>Bcc: b@example.org\"");
    QTest::newRow("LF alone in an address")
        << QStringLiteral("a@example.org\nRCPT TO:<b@example.org>") << subject
        << QStringLiteral("Die Adresse");
    QTest::newRow("NUL in an address") << QStringLiteral("a@exa%1mple.org").arg(QChar(0)) << subject
                                       << QStringLiteral("Die Adresse");
    QTest::newRow("CR LF in the subject")
        << kSupport << subject + QStringLiteral("\r\nBcc: b@example.org")
        << QStringLiteral("Der Betreff");
    // A tab is refused in the subject even though it is harmless in a header.
    QTest::newRow("tab in the subject")
        << kSupport << subject + QStringLiteral("\tx") << QStringLiteral("Der Betreff");
    QTest::newRow("DEL in the subject")
        << kSupport << subject + QChar(0x7F) << QStringLiteral("Der Betreff");
}

// compose throws MailError. Each message starts with the field that was refused and names control
// characters.
void TestFeedbackMail::control_characters_are_refused()
{
    QFETCH(QString, recipient);
    QFETCH(QString, subject);
    QFETCH(QString, expectedStart);
    FeedbackMail m = wish(subject);
    m.recipients = {kSupport, recipient};
    try {
        FeedbackMailer::compose(m);
        QFAIL("composed a mail with a control character");
    } catch (const MailError &e) {
        QVERIFY2(e.text().startsWith(expectedStart), qPrintable(e.text()));
        QVERIFY(e.text().contains(QStringLiteral("Steuerzeichen")));
    }
}

void TestFeedbackMail::subject_and_text_arrive_with_umlauts_and_blanks_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::newRow("error report, chosen module")
        << QStringLiteral("Fehler: tarvolo - Version: 1.0.0.0 - Register: Urlaub")
        << QStringList{"Die Summe ist falsch.", "Grüße aus Köln, Jörg"}
        << QStringLiteral("Die Summe ist falsch.\nGrüße aus Köln, Jörg");
    // Blanks after the last dash are kept as typed.
    QTest::newRow("indented module keeps its blanks")
        << QStringLiteral("Wunsch: tarvolo - Version: 1.0.0.0 -   Schule") << QStringList{"x"}
        << QStringLiteral("x");
    // An empty module leaves the subject ending in " - " with its trailing blank. A single empty
    // line gives an empty body.
    QTest::newRow("empty module ends in blank dash blank")
        << QStringLiteral("Wunsch: tarvolo - Version: 1.0.0.0 - ") << QStringList{""} << QString();
    // 60 ä plus the rest is too long for one encoded header line, so the subject is folded and
    // must still decode to the same text.
    QTest::newRow("long subject with umlauts is folded")
        << QStringLiteral("Fehler: tarvolo - Version: 1.0.0.0 - ") + QString(60, QChar(u'ä')) +
               QStringLiteral(" Übergröße €")
        << QStringList{"ä"} << QStringLiteral("ä");
    // A line holding only a dot would end the SMTP DATA phase unless it is escaped. The ß line is
    // far longer than 78 characters and must still arrive whole.
    QTest::newRow("a lone dot line and a long line")
        << QStringLiteral("Wunsch: a - b - c")
        << QStringList{"vorher", ".", "danach " + QString(120, QChar(u'ß'))}
        << QStringLiteral("vorher\n.\ndanach ") + QString(120, QChar(u'ß'));
}

void TestFeedbackMail::subject_and_text_arrive_with_umlauts_and_blanks()
{
    QFETCH(QString, subject);
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    // SmtpPeer runs a loopback server in the given mode and reports each received mail as JSON.
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish(subject);
    m.bodyLines = lines;
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(peer.port()), FeedbackMailer::compose(m));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    const QJsonObject mail = mails[0];
    QCOMPARE(mail[u"subject"].toString(), subject);
    // Even without an attachment the mail is multipart/mixed, with a single text part.
    QCOMPARE(mail[u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    QCOMPARE(mail[u"defects"].toArray().size(), 0);
    const QJsonArray parts = mail[u"parts"].toArray();
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0][u"content_type"].toString(), QStringLiteral("text/plain"));
    QCOMPARE(parts[0][u"charset"].toString(), QStringLiteral("utf-8"));
    QString received = parts[0][u"text"].toString();
    // The text arrives with CRLF line ends, so they are turned into LF before comparing.
    received.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(received, text);
}

void TestFeedbackMail::login_follows_what_the_server_offers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("authenticatedAs");
    // Only here must the server see a login, under the test mail user.
    QTest::newRow("AUTH LOGIN offered: logs in") << QStringLiteral("login") << kMailUser;
    QTest::newRow("no AUTH offered: sends without login") << QStringLiteral("noauth") << QString();
    QTest::newRow("AUTH without LOGIN: sends without login")
        << QStringLiteral("plainonly") << QString();
}

void TestFeedbackMail::login_follows_what_the_server_offers()
{
    QFETCH(QString, mode);
    QFETCH(QString, authenticatedAs);
    SmtpPeer peer(mode);
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish();
    m.recipients = FeedbackMailer::recipientList(kSupport, QStringLiteral("ich@example.org"));
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(peer.port()), FeedbackMailer::compose(m));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    // auth_user is empty when no login took place.
    QCOMPARE(mails[0][u"auth_user"].toString(), authenticatedAs);
    QCOMPARE(mails[0][u"mail_from"].toString(), kSupport);
    // The envelope lists the support mailbox first and the own address second; the From header is
    // the support mailbox.
    QCOMPARE(strings(mails[0][u"rcpt_tos"]), (QStringList{kSupport, "ich@example.org"}));
    QCOMPARE(mails[0][u"from"].toString(), kSupport);
    QCOMPARE(mails[0][u"to"].toString(), kSupport + QStringLiteral(", ich@example.org"));
}

void TestFeedbackMail::attachment_is_the_second_part_with_exact_bytes()
{
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char((i * 7 + i / 256) & 0xFF)); // every byte value, CR and LF, dots
    bytes.append("\r\n.\r\n");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    FeedbackMail m = wish(QStringLiteral("Fehler: tarvolo - Version: 1.0.0.0 - Hilfe"));
    m.attachmentPath = path;
    const ComposedMail composed = FeedbackMailer::compose(m);
    QFile::remove(path); // read at composing: what goes out no longer needs the file
    const QString error = FeedbackMailer::send(testsupport::mailServerAt(peer.port()), composed);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails[0][u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    const QJsonArray parts = mails[0][u"parts"].toArray();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0][u"content_type"].toString(), QStringLiteral("text/plain"));
    QCOMPARE(parts[1][u"content_type"].toString(), QStringLiteral("application/octet-stream"));
    QCOMPARE(parts[1][u"filename"].toString(),
             QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    // Comparing the decoded bytes shows the attachment arrives byte for byte.
    QCOMPARE(QByteArray::fromBase64(parts[1][u"data_b64"].toString().toLatin1()), bytes);
}

void TestFeedbackMail::missing_attachment_fails_before_anything_is_sent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bildschirmfoto_fehlt.jpg"));
    FeedbackMail m = wish();
    m.attachmentPath = path;
    try {
        FeedbackMailer::compose(m);
        QFAIL("composed a mail with a missing attachment");
    } catch (const MailError &e) {
        // The message names the full path, so a user can see which file was meant.
        QCOMPARE(e.text(), QStringLiteral("Datei \"%1\" kann nicht geöffnet werden. Das System "
                                          "kann die angegebene Datei nicht finden.")
                               .arg(path));
    }
    // attachmentPath can be unset, as the last test checks. An empty string still counts as a set
    // path, and compose refuses it.
    m.attachmentPath = QString();
    QVERIFY_THROWS_EXCEPTION(MailError, FeedbackMailer::compose(m));
}

void TestFeedbackMail::each_refusal_names_its_step_in_german_data()
{
    QTest::addColumn<QString>("script"); // smtpserver.py (aiosmtpd) or smtpscript.py
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    const QString aio = QStringLiteral("smtpserver.py");
    QTest::newRow("greeting 554") << QStringLiteral("smtpscript.py") << QStringLiteral("greet554")
                                  << "Der Mailserver hat die Verbindung abgelehnt: 554 5.7.1 "
                                     "Verbindung abgewiesen: Dienst gesperrt";
    QTest::newRow("AUTH 535") << aio << QStringLiteral("refuse")
                              << "Die Anmeldung wurde abgelehnt: " + testsupport::kRefusal;
    // the last reply of the dialogue is the one to QUIT: the step comes from the command
    // that the refusal answered
    QTest::newRow("RCPT 550") << aio << QStringLiteral("rcpt550")
                              << "Der Mailserver hat den Empfänger abgelehnt: 550 5.1.1 "
                                 "Empfaenger unbekannt";
    QTest::newRow("end of data 552")
        << aio << QStringLiteral("data552")
        << "Der Mailserver hat die Nachricht abgelehnt: 552 5.3.4 Nachricht zu gross";
    QTest::newRow("end of data 451")
        << aio << QStringLiteral("data451")
        << "Der Mailserver hat die Nachricht abgelehnt: 451 4.3.0 Bitte spaeter noch einmal";
}

// Rows use either the aiosmtpd peer or a scripted server that sends fixed replies, such as a
// refusal in the greeting.
void TestFeedbackMail::each_refusal_names_its_step_in_german()
{
    QFETCH(QString, script);
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    // The peer is built in every row. In the scripted row it receives nothing, so the final
    // empty-mail check matters only for the aiosmtpd rows.
    SmtpPeer aio(mode);
    std::unique_ptr<testsupport::LoopbackServer> scripted;
    int port = 0;
    if (script == u"smtpserver.py") {
        QVERIFY2(aio.isReady(), qPrintable(aio.output()));
        port = aio.port();
    } else {
        // LoopbackServer starts the named script with the mode as its argument and exposes the
        // port it listens on.
        scripted = std::make_unique<testsupport::LoopbackServer>(script, QStringList{mode});
        QVERIFY2(scripted->isReady(), qPrintable(scripted->output()));
        port = scripted->port();
    }
    FeedbackMail m = wish();
    // The unknown recipient lets the rcpt550 mode refuse at RCPT.
    m.recipients = FeedbackMailer::recipientList(kSupport, QStringLiteral("unbekannt@example.org"));
    QString details;
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(port), FeedbackMailer::compose(m), &details);
    // German words and the server's reply; libcurl's own words only in the details
    QCOMPARE(error, expected);
    // Every refusal also fills the technical details.
    QVERIFY(!details.isEmpty());
    QVERIFY(aio.messages().isEmpty());
}

void TestFeedbackMail::a_slow_server_cannot_hold_the_send_past_its_bound_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("sent");
    // every reply after 1.4 s, under the time-outs: the ten replies of the two connections
    // would take 14 s, the bound is 3 s + 4 × 1.5 s
    QTest::newRow("every reply slow") << QStringLiteral("slow") << false;
    // the mail is accepted at once; only the goodbye waits (20 s)
    QTest::newRow("QUIT answered late") << QStringLiteral("slowquit") << true;
}

void TestFeedbackMail::a_slow_server_cannot_hold_the_send_past_its_bound()
{
    QFETCH(QString, mode);
    QFETCH(bool, sent);
    // The second argument is the delay in seconds, per reply for slow and before the QUIT reply
    // for slowquit.
    testsupport::LoopbackServer peer(
        QStringLiteral("smtpscript.py"),
        {mode, mode == u"slow" ? QStringLiteral("1.4") : QStringLiteral("20")});
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    MailServerSettings server = testsupport::mailServerAt(peer.port());
    // greeting and EHLO fall under the connect time-out
    server.connectTimeoutMs = 3000;
    server.replyTimeoutMs = 1500;
    // 3,000 + 4 × 1,500 = 9,000 ms. With the 3,500 ms slack below, up to 12,500 ms passes, still
    // under the 14 s an unbounded slow send would take.
    const qint64 bound = server.connectTimeoutMs + 4 * server.replyTimeoutMs;
    QElapsedTimer took;
    took.start();
    const QString error = FeedbackMailer::send(server, FeedbackMailer::compose(wish()));
    const qint64 ms = took.elapsed();
    qInfo("send ended after %lld ms (bound %lld ms)", ms, bound);
    // not a speed figure but the bound itself: the progress check runs about once a second,
    // and a loaded machine adds more; an unbounded send (14 s, or the 20 s goodbye) stays above
    QVERIFY2(ms < bound + 3500, qPrintable(QString::number(ms)));
    if (sent) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The scripted server prints MAIL ACCEPTED once it takes the message, which may appear
        // only after send has returned, so the check retries for up to 5 s.
        QTRY_VERIFY2_WITH_TIMEOUT(peer.output().contains(QStringLiteral("MAIL ACCEPTED")),
                                  qPrintable(peer.output()), 5000);
    } else {
        QCOMPARE(error, QStringLiteral("Die Mail wurde nicht gesendet. Der Server antwortet "
                                       "nicht rechtzeitig."));
    }
}

void TestFeedbackMail::own_address_field_is_read_as_an_address_list_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("envelope");
    // A quoted display name may hold a comma without splitting the entry.
    QTest::newRow("display name in quotes holds a comma")
        << QStringLiteral("\"Mustermann, Max\" <max@example.org>")
        << QStringList{kSupport, "max@example.org"};
    QTest::newRow("name and address, then a second address")
        << QStringLiteral("Max Mustermann <max@example.org>; erika@example.org")
        << QStringList{kSupport, "max@example.org", "erika@example.org"};
    // The comma inside the parentheses does not split the field either, so the list has two
    // entries: support and this one.
    QTest::newRow("comment with a comma")
        << QStringLiteral("max@example.org (Büro, Köln)") << QStringList{kSupport};
    // A quoted semicolon stays part of the name, while the comma after the closing > separates two
    // entries.
    QTest::newRow("quoted semicolon") << QStringLiteral("\"A; B\" <ab@example.org>, c@example.org")
                                      << QStringList{kSupport, "ab@example.org", "c@example.org"};
}

void TestFeedbackMail::own_address_field_is_read_as_an_address_list()
{
    QFETCH(QString, own);
    QFETCH(QStringList, envelope);
    const QStringList entries = FeedbackMailer::recipientList(kSupport, own);
    // An envelope of one address marks the row whose own entry must be refused.
    if (envelope.size() == 1) {
        // a comment is not an address: the entry is refused as a whole
        QCOMPARE(entries.size(), 2);
        QVERIFY_THROWS_EXCEPTION(MailError, FeedbackMailer::compose([&] {
                                     FeedbackMail m = wish();
                                     m.recipients = entries;
                                     return m;
                                 }()));
        return;
    }
    QStringList got;
    for (const QString &e : entries)
        got.append(FeedbackMailer::envelopeAddress(e));
    QCOMPARE(got, envelope);
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish();
    m.recipients = entries;
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(peer.port()), FeedbackMailer::compose(m));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(strings(mails[0][u"rcpt_tos"]), envelope);
    // The receiving parser must find no defects in the headers built from these names.
    QCOMPARE(mails[0][u"defects"].toArray().size(), 0);
}

void TestFeedbackMail::a_refused_own_address_sends_nothing_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("expected");
    const QString start = QStringLiteral("Die Adresse \"%1\" ist keine gültige Mail-Adresse: %2");
    // Text after > would travel into RCPT TO as a parameter, so the entry is refused.
    QTest::newRow("parameter smuggled behind \">\"")
        << QStringLiteral("me@example.org> NOTIFY=SUCCESS")
        << start.arg(QStringLiteral("me@example.org> NOTIFY=SUCCESS"),
                     QStringLiteral("Sie enthält \"<\" oder \">\" an falscher Stelle."));
    QTest::newRow("blanks inside")
        << QStringLiteral("a b@c d")
        << start.arg(QStringLiteral("a b@c d"), QStringLiteral("Sie enthält ein Leerzeichen."));
    QTest::newRow("\"<\" without \">\"")
        << QStringLiteral("Max <max@example.org")
        << start.arg(QStringLiteral("Max <max@example.org"),
                     QStringLiteral("Sie enthält \"<\" oder \">\" an falscher Stelle."));
    QTest::newRow("stray \">\"") << QStringLiteral("max@example.org>")
                                 << start.arg(QStringLiteral("max@example.org>"),
                                              QStringLiteral("Sie enthält \"<\" oder \">\" an "
                                                             "falscher Stelle."));
    QTest::newRow("no \"@\"") << QStringLiteral("max.example.org")
                              << start.arg(QStringLiteral("max.example.org"),
                                           QStringLiteral("Das \"@\" fehlt."));
    QTest::newRow("two \"@\"") << QStringLiteral("a@b@example.org")
                               << start.arg(QStringLiteral("a@b@example.org"),
                                            QStringLiteral("Sie enthält mehr als ein \"@\"."));
    QTest::newRow("nothing before \"@\"")
        << QStringLiteral("@example.org")
        << start.arg(QStringLiteral("@example.org"), QStringLiteral("Vor dem \"@\" steht nichts."));
    // The underscore and the empty label between two dots make the domain invalid.
    QTest::newRow("bad domain") << QStringLiteral("a@exa_mple..org")
                                << start.arg(QStringLiteral("a@exa_mple..org"),
                                             QStringLiteral("Der Domänenname \"exa_mple..org\" ist "
                                                            "ungültig."));
    // Invisible characters get their own message, with the character shown as a placeholder.
    QTest::newRow("right-to-left override")
        << QStringLiteral("a@example.org\u202Egro")
        << QStringLiteral("Die Adresse \"a@example.org<U+202E>gro\" enthält ein unzulässiges "
                          "Steuerzeichen.");
}

void TestFeedbackMail::a_refused_own_address_sends_nothing()
{
    QFETCH(QString, own);
    QFETCH(QString, expected);
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish();
    m.recipients = FeedbackMailer::recipientList(kSupport, own);
    QString error;
    // Address refusals come as a MailError from compose, while the SMTPUTF8 refusal comes as text
    // from send, so both paths end in one compared string.
    try {
        error = FeedbackMailer::send(testsupport::mailServerAt(peer.port()),
                                     FeedbackMailer::compose(m));
    } catch (const MailError &e) {
        error = e.text();
    }
    QCOMPARE(error, expected);
    QVERIFY(peer.messages().isEmpty());
}

void TestFeedbackMail::umlauts_in_addresses_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("envelope"); // empty: refused, nothing sent
    QTest::newRow("umlaut domain goes out in ASCII")
        << QStringLiteral("login") << QStringLiteral("jan@müller.example")
        << QStringLiteral("jan@xn--mller-kva.example");
    // A non-ASCII name before @ cannot be rewritten, so it needs SMTPUTF8, which the login mode
    // does not offer.
    QTest::newRow("umlaut before \"@\", server without SMTPUTF8: refused")
        << QStringLiteral("login") << QStringLiteral("jörg@example.org") << QString();
    QTest::newRow("umlaut before \"@\", server offers SMTPUTF8")
        << QStringLiteral("utf8") << QStringLiteral("jörg@example.org")
        << QStringLiteral("jörg@example.org");
}

void TestFeedbackMail::umlauts_in_addresses()
{
    QFETCH(QString, mode);
    QFETCH(QString, own);
    QFETCH(QString, envelope);
    SmtpPeer peer(mode);
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish();
    m.recipients = FeedbackMailer::recipientList(kSupport, own);
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(peer.port()), FeedbackMailer::compose(m));
    const auto mails = peer.messages();
    if (envelope.isEmpty()) {
        // The refusal depends on what the server offers, so it comes from send, and no mail may
        // arrive.
        QCOMPARE(error, QStringLiteral("Die Adresse \"%1\" enthält vor dem \"@\" Umlaute oder "
                                       "andere Zeichen außerhalb von ASCII. Der Mailserver nimmt "
                                       "solche Adressen nicht an (er bietet SMTPUTF8 nicht an); "
                                       "es wurde nichts gesendet.")
                            .arg(own));
        QVERIFY(mails.isEmpty());
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(mails.size(), 1);
    QCOMPARE(strings(mails[0][u"rcpt_tos"]), (QStringList{kSupport, envelope}));
}

void TestFeedbackMail::to_header_encodes_names_and_is_folded()
{
    QStringList own;
    // Forty names with umlauts and commas, plus one plain name, make a To header far longer than
    // one line.
    for (int i = 0; i < 40; ++i)
        own.append(QStringLiteral("\"Müller, Jörg %1\" <joerg%1@example.org>").arg(i));
    own.append(QStringLiteral("Erika Mustermann <erika@example.org>"));
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    FeedbackMail m = wish();
    m.recipients = FeedbackMailer::recipientList(kSupport, own.join(QStringLiteral(", ")));
    const QString error =
        FeedbackMailer::send(testsupport::mailServerAt(peer.port()), FeedbackMailer::compose(m));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    QCOMPARE(mails[0][u"defects"].toArray().size(), 0);
    // 42 = the support mailbox + 40 quoted names + the plain one.
    QCOMPARE(strings(mails[0][u"rcpt_tos"]).size(), 42);
    // decoded by the receiving side: every name back as typed
    const QString to = mails[0][u"to"].toString();
    // The receiving side may drop the quotes when decoding the name, so both forms are accepted.
    QVERIFY2(to.contains(QStringLiteral("\"Müller, Jörg 39\" <joerg39@example.org>")) ||
                 to.contains(QStringLiteral("Müller, Jörg 39 <joerg39@example.org>")),
             qPrintable(to));
    QVERIFY(to.contains(QStringLiteral("Erika Mustermann <erika@example.org>")));
    // on the wire: 7-bit, folded, no line longer than 78 characters
    const QString raw = mails[0][u"raw"].toString();
    const QString head = raw.left(raw.indexOf(QStringLiteral("\r\n\r\n")));
    bool inTo = false;
    int toLines = 0;
    for (const QString &line : head.split(QStringLiteral("\r\n"))) {
        // A line starting with "To: " and each following line starting with a blank belong to the
        // header; any other line ends the run.
        inTo = line.startsWith(QStringLiteral("To: ")) || (inTo && line.startsWith(u' '));
        if (!inTo)
            continue;
        ++toLines;
        QVERIFY2(line.size() <= 78, qPrintable(line));
        for (QChar c : line)
            QVERIFY2(c.unicode() < 0x80, qPrintable(line));
    }
    // More than 40 lines show the header was folded at least about once per name.
    QVERIFY(toLines > 40);
}

void TestFeedbackMail::unreachable_or_silent_server_ends_in_an_error_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("german");
    const QString v4 = QStringLiteral("127.0.0.1");
    QTest::newRow("nothing listens")
        << false << v4 << "Die Mail wurde nicht gesendet. Der Server lehnt die Verbindung ab.";
    QTest::newRow("accepts and never answers")
        << true << v4 << "Die Mail wurde nicht gesendet. Der Server antwortet nicht rechtzeitig.";
    // reached at all only when the address goes into the URL in brackets
    QTest::newRow("IPv6 loopback, accepts and never answers")
        << true << QStringLiteral("::1")
        << "Die Mail wurde nicht gesendet. Der Server antwortet nicht rechtzeitig.";
}

void TestFeedbackMail::unreachable_or_silent_server_ends_in_an_error()
{
    QFETCH(bool, listening);
    QFETCH(QString, host);
    QFETCH(QString, german);
    QTcpServer silent; // the kernel accepts; nobody ever greets
    int port = testsupport::closedPort();
    if (listening) {
        // Where this address family cannot be bound, the row is skipped rather than failed.
        if (!silent.listen(QHostAddress(host), 0))
            QSKIP("no loopback for this address family here");
        port = silent.serverPort();
    }
    MailServerSettings server = testsupport::mailServerAt(port);
    server.host = host;
    QString details;
    const QString error = FeedbackMailer::send(server, FeedbackMailer::compose(wish()), &details);
    // German for the user; libcurl's own words only in the details
    QCOMPARE(error, german);
    QVERIFY(!details.isEmpty());
    // The details are kept out of the user text, which holds only the German sentence.
    QVERIFY2(!error.contains(details), qPrintable(details));
}

void TestFeedbackMail::mail_client_and_message_carry_their_names()
{
    MailClient client(testsupport::mailServerAt(25));
    MailMessage message;
    // Both objects carry fixed object names from construction on.
    QCOMPARE(client.objectName(), QStringLiteral("IdSMTP1"));
    QCOMPARE(message.objectName(), QStringLiteral("IdMessage1"));
    message.mail() = wish();
    // clear() empties the whole mail; the attachment becomes unset rather than an empty path.
    message.clear();
    QVERIFY(message.mail().subject.isEmpty());
    QVERIFY(message.mail().recipients.isEmpty());
    QVERIFY(!message.mail().attachmentPath);
}

QTEST_GUILESS_MAIN(TestFeedbackMail)
#include "test_feedbackmail.moc"
