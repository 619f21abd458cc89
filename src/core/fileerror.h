#pragma once

#include <QString>

// The one place where a system error number becomes German words for the user: every message
// about a file that could not be read or written takes its reason from here.
//
// The reason a file at path could not be written or read, from the system's error number where
// it says something, else from what the path shows; fallback when neither tells (Qt's own text).
// Starts with a capital letter and has no full stop, so it reads as a sentence after a colon.
QString fileErrorReason(const QString &path, int error, const QString &fallback = QString());
