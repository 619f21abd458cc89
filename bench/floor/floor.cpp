// The floor that `make bench` measures Tarvolo's start against: the least a Qt Widgets window of
// the same kind costs, a tab widget with four pages and 64 line edits, shown, then the event loop.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTabWidget tabs;
    for (int page = 0; page < 4; ++page) {
        auto *content = new QWidget;
        auto *grid = new QGridLayout(content);
        for (int i = 0; i < 16; ++i)
            grid->addWidget(new QLineEdit, i / 2, i % 2);
        tabs.addTab(content, QStringLiteral("Seite %1").arg(page + 1));
    }
    tabs.show();
    return QApplication::exec();
}
