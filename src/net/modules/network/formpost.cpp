/*
 * Sends one HTTP or HTTPS form post and ignores the outcome, with every wait bounded by the
 * connect time-out.
 */
#include "net/modules/network/formpost.h"

#include "net/modules/network/curltransfer.h"

#include <QtGlobal>

void postForm(const QByteArray &url, const QByteArray &data, int connectTimeoutMs)
{
    CurlTransfer post;
    if (!post.isValid())
        return;
    CURL *c = post.handle();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, data.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(data.size()));
    // Swallows the response body, which libcurl would otherwise write to standard output.
    curl_easy_setopt(
        c, CURLOPT_WRITEFUNCTION,
        +[](char *, size_t size, size_t count, void *) { return size * count; });
    post.setUrl(url);
    const long connectMs = qBound(1, connectTimeoutMs, 10000);
    // For example, 30000 gives 10000 ms to connect, a 10 s reply wait and 20000 ms in all.
    post.setTimeouts(connectMs, connectMs, 2 * connectMs);
    post.perform(); // the answer changes nothing
}
