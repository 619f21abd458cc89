/*
 * Opens each requested help file as a new QtHelpFile, handed to the caller to own.
 */
#include "widgets/modules/help/helpmodule.h"

#include "widgets/modules/help/qthelpfile.h"

std::unique_ptr<HelpFile> HelpModule::open(const QString &helpFile, const QString &collection)
{
    return std::make_unique<QtHelpFile>(helpFile, collection);
}
