#pragma once

class QString;
class QToolButton;

// The small printer picture button that stands beside a calculator page's clipboard button.
QToolButton *makePrintButton(const QString &name);
