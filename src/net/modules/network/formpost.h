#pragma once

#include <QByteArray>

// See NetworkModule::postForm.
void postForm(const QByteArray &url, const QByteArray &data, int connectTimeoutMs);
