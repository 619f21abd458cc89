/*
 * Fills and paints the company page's read-only list of employees. setEmployees turns each
 * CompanyEmployee into one row of items: the name, then either three money figures or one dark red
 * note spanning the three figure columns, then an arrow cell. It empties the delegate's caches
 * before refilling and fits the widget's height to all rows afterwards. RowDelegate paints each
 * cell from its items' text, alignment, foreground and icon, keeping laid-out texts and arrow
 * pictures between paints. A click in the arrow column, or Enter on the current row, emits
 * switchRequested with that row.
 */
#include "ui/pages/employeetable.h"

#include "calc/numbers.h"
#include "widgets/errorreport.h"
#include "widgets/look.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// Formats the value through calc's number text with two decimals, as a money field.
QString money(double value)
{
    return QString::fromStdString(
        calc::shownText(calc::numberText(value), 2, calc::FieldKind::Money));
}

// The item is enabled and selectable but has no editable flag, so it cannot be edited even without
// the edit triggers. Vertical centring is always added to the alignment given, and the text is
// navy unless the caller changes it.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setForeground(look::navy);
    return item;
}

// Paints a cell as its text, cut to the column with "…", or its arrow; the texts laid out once and
// kept, since the whole visible list is painted again each time the page is shown.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // setEmployees calls this before refilling, so the cached texts and pictures of former rows do
    // not pile up.
    void forget()
    {
        m_texts.clear();
        m_icons.clear();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The palette group follows whether the window is active, so the highlight and its text
        // colour change when the window loses focus.
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        // Text is placed within the cell less 3 pixels on each side. The icon ignores this and is
        // centred on the whole cell.
        const QRect area = option.rect.adjusted(kPadding, 0, -kPadding, 0);
        if (const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>(); !icon.isNull()) {
            const QSize size = option.decorationSize;
            QRect iconRect(QPoint(), size);
            iconRect.moveCenter(option.rect.center());
            painter->drawPixmap(
                iconRect.topLeft(),
                iconPicture(icon, size, selected ? QIcon::Selected : QIcon::Normal, painter));
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        // The arrow cell has no text, so its painting ends with the icon.
        if (text.isEmpty())
            return;
        // The text is cut with "…" to the width of the padded area, not of the cell.
        const QStaticText &shown = laidOut(text, area.width(), option.fontMetrics, option.font);
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        // Centres one line vertically: a cell 24 high with a font 14 high puts the text 5 pixels
        // below the cell's top.
        QPoint at(area.left(), area.top() + (area.height() - option.fontMetrics.height()) / 2);
        // Right-aligned text ends at the area's right edge: an area from x 3 to 96 and a text 40
        // wide start it at 97 - 40 = 57.
        if (alignment & Qt::AlignRight)
            at.setX(area.right() + 1 - qRound(shown.size().width()));
        // Unselected text takes the item's own foreground, navy or the note's dark red.
        const QColor colour = selected ? option.palette.color(group, QPalette::HighlightedText)
                                       : index.data(Qt::ForegroundRole).value<QBrush>().color();
        // the view paints every cell in its own font; only the pen is the cell's
        const QPen pen = painter->pen();
        painter->setPen(colour);
        // Sets the font only when it differs, so most cells leave the painter's font as it is.
        if (painter->font() != option.font)
            painter->setFont(option.font);
        painter->drawStaticText(at, shown);
        // The pen is put back so whatever the view paints after the cell keeps its own pen.
        painter->setPen(pen);
    }

private:
    static constexpr int kPadding = 3;

    // Keyed by width and text: a resized column gives new keys and new entries, and the old ones
    // stay until forget. Each text is elided and prepared once for the font; later paints only
    // look it up.
    const QStaticText &laidOut(const QString &text, int width, const QFontMetrics &metrics,
                               const QFont &font) const
    {
        const std::pair<int, QString> key(width, text);
        auto it = m_texts.find(key);
        if (it == m_texts.end()) {
            QStaticText laid(metrics.elidedText(text, Qt::ElideRight, width));
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), font);
            it = m_texts.insert(key, laid);
        }
        return *it;
    }

    // The arrow as the icon paints it, made once for each size, mode and scale: every visible
    // row shows it, and the icon's own painting looks its picture up anew each time.
    const QPixmap &iconPicture(const QIcon &icon, QSize size, QIcon::Mode mode,
                               const QPainter *painter) const
    {
        // Without a paint device the picture is made at a ratio of 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QString key = QStringLiteral("%1-%2x%3-%4@%5")
                                .arg(icon.cacheKey())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(ratio);
        auto it = m_icons.find(key);
        if (it == m_icons.end()) {
            // The pixmap is sized in device pixels: a 16 by 16 icon at ratio 2 becomes 32 by 32,
            // and its pixel ratio makes it draw back at 16 by 16.
            QPixmap picture(size * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            icon.paint(&onPicture, QRect(QPoint(), size), Qt::AlignCenter, mode);
            // The painter is ended before the pixmap is copied into the cache.
            onPicture.end();
            it = m_icons.insert(key, picture);
        }
        return *it;
    }

    // Mutable because paint is const yet fills these caches.
    mutable QHash<std::pair<int, QString>, QStaticText> m_texts;
    mutable QHash<QString, QPixmap> m_icons;
};

} // namespace

// Starts with no rows and five columns: the name, three figures, and the arrow.
EmployeeTable::EmployeeTable(QWidget *parent) : QTableWidget(0, 5, parent)
{
    setObjectName(QStringLiteral("tw_BTR_Mitarbeiter"));
    setAccessibleName(QStringLiteral("Liste der Mitarbeiter"));
    setAccessibleDescription(QStringLiteral("Pfeiltasten wählen einen Mitarbeiter, die "
                                            "Eingabetaste öffnet seine Seiten"));
    // short heads that fit the window's width; the full words in their tooltips
    const QStringList heads{QStringLiteral("Name"), QStringLiteral("Brutto"),
                            QStringLiteral("bez. Std."), QStringLiteral("verr. Std."), QString()};
    // Each tooltip belongs to the head at the same index; the name and arrow heads carry an empty
    // text on one side.
    const QStringList words{QString(), QStringLiteral("Bruttolohn pro Monat"),
                            QStringLiteral("bezahlte Stunden pro Jahr (Wochenstunden × 52)"),
                            QStringLiteral("verrechenbare Stunden pro Jahr (Ausfallfaktoren)"),
                            QStringLiteral("Zu den Seiten des Mitarbeiters wechseln")};
    for (int c = 0; c < heads.size(); ++c) {
        auto *head = new QTableWidgetItem(heads[c]);
        head->setToolTip(words[c]);
        setHorizontalHeaderItem(c, head);
    }
    // The table owns the delegate as its parent; setEmployees relies on it being a RowDelegate.
    m_delegate = new RowDelegate(this);
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // a row is chosen with the arrow keys and opened with Enter
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the list instead of moving from cell to cell. With TabFocus the list takes focus
    // through Tab only, not through a click.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::TabFocus);
    verticalHeader()->hide();
    // fixed figure columns, wide enough for their heads and "10.000,00" (sized to their
    // contents they would follow a note that spans them); the name takes the rest
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Each figure column is the wider of its head plus 16 pixels and the sample amount plus 12.
    for (int c = 1; c < 4; ++c)
        setColumnWidth(
            c, std::max(fontMetrics().horizontalAdvance(horizontalHeaderItem(c)->text()) + 16,
                        fontMetrics().horizontalAdvance(QStringLiteral("100.000,00")) + 12));
    // The arrow column is the small icon size plus 16 pixels.
    setColumnWidth(kSwitchColumn, style()->pixelMetric(QStyle::PM_SmallIconSize) + 16);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // one line a row: a long note is cut, its whole text in the tooltip
    setWordWrap(false);
    // the page scrolls; the list shows all its rows
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The click emits only for the arrow column, and for the current row, which the click has just
    // made current.
    onEvent(this, &QTableWidget::cellClicked, this, [this] {
        if (currentColumn() == kSwitchColumn)
            Q_EMIT switchRequested(currentRow());
    });
    // With no rows the height is just the header and frame.
    fitHeight();
}

void EmployeeTable::setEmployees(const QList<CompanyEmployee> &employees)
{
    static_cast<RowDelegate *>(m_delegate)->forget();
    // Spans of former note rows are cleared, else a row that now holds figures would still show
    // one merged cell.
    clearSpans();
    setRowCount(static_cast<int>(employees.size()));
    for (int row = 0; row < employees.size(); ++row) {
        const CompanyEmployee &e = employees.at(row);
        setItem(row, 0, cell(e.name, Qt::AlignLeft));
        if (e.figures.complete) {
            setItem(row, 1, cell(money(e.figures.bruttoMonat), Qt::AlignRight));
            setItem(row, 2, cell(money(e.figures.bezahlteStunden), Qt::AlignRight));
            setItem(row, 3, cell(money(e.figures.verrechenbareStunden), Qt::AlignRight));
        } else {
            // The note is cut to one line, so the tooltip carries its whole text.
            auto *note = cell(QString::fromStdString(e.figures.note), Qt::AlignLeft);
            note->setForeground(look::darkRed);
            note->setToolTip(note->text());
            setItem(row, 1, note);
            setSpan(row, 1, 1, 3);
        }
        auto *arrow = cell(QString(), Qt::AlignCenter);
        arrow->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
        arrow->setToolTip(QStringLiteral("Zu den Seiten von %1 wechseln").arg(e.name));
        setItem(row, kSwitchColumn, arrow);
    }
    // Refitted after the rows are set, as the list never scrolls and must show every row.
    fitHeight();
}

void EmployeeTable::keyPressEvent(QKeyEvent *event)
{
    // currentRow is -1 when no row is current; Enter is then passed to the table like any other
    // key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        const int row = currentRow();
        // The signal is emitted inside ErrorReport::guarded. The return keeps the base class from
        // also handling Enter.
        ErrorReport::guarded([&] { Q_EMIT switchRequested(row); });
        return;
    }
    // All other keys, the arrows among them, move the selection as the table does.
    QTableWidget::keyPressEvent(event);
}

void EmployeeTable::fitHeight()
{
    // Header height plus the frame on both sides plus every row: a header of 20, a frame of 1 and
    // three rows of 24 give 20 + 2 + 72 = 94.
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    setFixedHeight(height);
}
