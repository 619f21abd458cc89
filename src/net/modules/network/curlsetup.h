#pragma once

// libcurl's global set-up, done once, on the thread that loads the network module (never the
// GUI thread). It is never torn down: an update check may still run when the program leaves.
void initCurlOnce();
