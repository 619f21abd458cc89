#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <curl/curl.h>
#include <functional>
#include <memory>

// One libcurl easy handle for the feedback mail and the update check alike: owned and cleaned
// up here, with the server's reply lines kept (libcurl's error text is not the server's reply),
// bounded waits, and a progress callback that ends the transfer once the thread it runs on is
// asked to stop (QThread::requestInterruption). libcurl calls it about once a second, also
// while a peer is silent, so a stopped transfer ends within about a second.
class CurlTransfer
{
public:
    // Throws nothing; isValid() says whether libcurl gave a handle.
    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer &) = delete;
    CurlTransfer &operator=(const CurlTransfer &) = delete;

    bool isValid() const { return m_curl != nullptr; }
    CURL *handle() const { return m_curl.get(); }

    // "scheme://host:port" followed by path; an IPv6 address gets its brackets.
    static QByteArray url(const QString &scheme, const QString &host, int port,
                          const QByteArray &path = {});
    void setUrl(const QByteArray &url);

    // Connecting, each reply of the server, and the whole transfer, in milliseconds (each at
    // least 1; the reply wait is counted in whole seconds, rounded up).
    void setTimeouts(long connectMs, long replyMs, long totalMs);
    // FTP only, with this login; data connections go to the control connection's address,
    // whatever address the server names in its reply to PASV
    void setFtpLogin(const QString &user, const QString &password);

    // Every reply line of the server, as it arrives (without CR LF).
    void onReply(std::function<void(const QString &line)> handler)
    {
        m_onReply = std::move(handler);
    }
    // Every command line this side sends, as it goes out.
    void onCommand(std::function<void(const QByteArray &line)> handler)
    {
        m_onCommand = std::move(handler);
    }
    // Bytes received so far and the expected size (0 while unknown).
    void onProgress(std::function<void(qint64 now, qint64 total)> handler)
    {
        m_onProgress = std::move(handler);
    }

    // A bound for everything from here on, closing the connection included: libcurl's own
    // time-outs do not cover the wait for the reply to QUIT, its progress callback does (checked
    // about once a second).
    void setDeadline(qint64 ms) { m_deadline = QDeadlineTimer(ms); }
    bool deadlineExpired() const { return m_deadline.hasExpired(); }

    // Runs the transfer set up on handle(); the reply lines are kept in replies().
    CURLcode perform();

    const QStringList &replies() const { return m_replies; }
    QString lastReply() const { return m_replies.isEmpty() ? QString() : m_replies.last(); }
    // libcurl's own words for the last failure: its error buffer, else the code's text.
    QString errorDetail(CURLcode rc) const;
    // The last failure in German words (curlerrors.h), for the text of a message.
    QString errorText(CURLcode rc) const;

private:
    struct Cleanup
    {
        void operator()(CURL *c) const { curl_easy_cleanup(c); }
    };

    static int debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *user);
    static int progressCallback(void *user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t,
                                curl_off_t);

    std::unique_ptr<CURL, Cleanup> m_curl;
    QByteArray m_url;
    QStringList m_replies;
    std::function<void(const QString &)> m_onReply;
    std::function<void(const QByteArray &)> m_onCommand;
    std::function<void(qint64, qint64)> m_onProgress;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    char m_error[CURL_ERROR_SIZE];
};

// Frees a curl_slist (recipients, headers) with its owner.
struct CurlListFree
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};
using CurlList = std::unique_ptr<curl_slist, CurlListFree>;
