/*
 * Turns a libcurl result code into one short German sentence for the user; for failed connects it
 * also uses the operating system's error number. Codes that mean the same to the user share a
 * text, for example every TLS and certificate failure. Any unlisted code gets a general sentence
 * with its number, so CURLE_OK gives an empty text and every other code gives some text.
 */
#include "net/modules/network/curlerrors.h"

#include <cerrno>

QString curlErrorText(CURLcode rc, long osError)
{
    switch (rc) {
    case CURLE_OK:
        // An empty text means no error, so callers can test the result with isEmpty.
        return {};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Der Name des Servers ist unbekannt.");
    case CURLE_COULDNT_CONNECT:
        // Only a connect failure looks at osError, which is compared with cerrno values: an
        // unreachable network or host, and a refused connection (ECONNREFUSED), each get their own
        // text apart from other failures.
        if (osError == ENETUNREACH || osError == EHOSTUNREACH || osError == ENETDOWN)
            return QStringLiteral("Keine Verbindung: Das Netzwerk oder der Server ist nicht "
                                  "erreichbar.");
        if (osError == ECONNREFUSED)
            return QStringLiteral("Der Server lehnt die Verbindung ab.");
        return QStringLiteral("Keine Verbindung zum Server möglich.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Der Server antwortet nicht rechtzeitig.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Die Anmeldung wurde abgelehnt.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return QStringLiteral("Die verschlüsselte Verbindung (TLS) kam nicht zustande.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Die Verbindung zum Server wurde unterbrochen.");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("Die Datei kam nicht vollständig an.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
    // A retrieve the FTP server refuses is reported the same way as a missing file.
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("Die Datei gibt es auf dem Server nicht.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("Der Server verweigert den Zugriff.");
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("Die Datei ist größer als erlaubt.");
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_SET_TYPE:
        return QStringLiteral("Der Server hat einen Befehl abgelehnt.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_PORT_FAILED:
        return QStringLiteral("Der Server antwortet nicht wie erwartet.");
    // A transfer ended by one of libcurl's callbacks is reported as a plain cancel.
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Abgebrochen.");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("Nicht genügend Arbeitsspeicher.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Die empfangenen Daten konnten nicht gespeichert werden.");
    case CURLE_READ_ERROR:
        return QStringLiteral("Die zu sendenden Daten konnten nicht gelesen werden.");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Die Adresse des Servers ist ungültig.");
    case CURLE_FAILED_INIT:
        return QStringLiteral("Die Netzwerkbibliothek startet nicht.");
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("Der Server hat die gesendeten Daten nicht angenommen.");
    default:
        // Any code not listed above gives "Fehler" followed by its numeric value.
        return QStringLiteral("Die Übertragung ist fehlgeschlagen (Fehler %1).").arg(int(rc));
    }
}
