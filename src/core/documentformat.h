#pragma once

#include "core/businessyear.h"
#include "core/documenttemplates.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The file format of a business year: UTF-8 JSON with a format name and a version, each page's
// inputs keyed by the controls' object names. Reading is strict: anything that the pages could
// not have handed out is refused with a German sentence saying what and where; keys the program
// does not know are ignored, so a later version may add some.
class DocumentFormat
{
public:
    static constexpr const char *kFormatName = "tarvolo-kalkulation";
    static constexpr int kVersion = 1;
    static constexpr const char *kSuffix = "tarvolo";
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The same document always gives the same bytes (keys in a fixed order, fixed indentation).
    // A non-empty origin is written as "datei": the file a recovery copy belongs to.
    static QByteArray write(const BusinessYear &year, const QString &origin = QString());

    // The document in bytes, read against the templates; on failure nullopt and in problem a
    // German sentence (capital first, no full stop) saying what is wrong and where. origin
    // receives the "datei" entry, empty when there is none.
    static std::optional<BusinessYear> read(const QByteArray &bytes,
                                            const DocumentTemplates &templates, QString *problem,
                                            QString *origin = nullptr);
};
