#pragma once

#include "core/settings.h"

#include <QString>

struct ComposedMail;

// The feedback mail's SMTP send over libcurl: see FeedbackMailer::send.
QString smtpSend(const MailServerSettings &server, const ComposedMail &mail, QString *details);
