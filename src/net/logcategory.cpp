/*
 * Defines the logging category declared in the header, under the name "tarvolo".
 */
#include "net/logcategory.h"

Q_LOGGING_CATEGORY(lcTarvolo, "tarvolo")
