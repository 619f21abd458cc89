#pragma once

#include <QString>
#include <curl/curl.h>

// The one place where a libcurl failure becomes German words for the user: the feedback mail,
// the update check and the update wizard all take their reason from here. libcurl's own words
// never reach a message's text; at most they go into its details.
//
// osError: the system's error number of the failed connection (CURLINFO_OS_ERRNO), which tells
// a refused connection from a network that cannot be reached. One sentence with a full stop.
QString curlErrorText(CURLcode rc, long osError = 0);
