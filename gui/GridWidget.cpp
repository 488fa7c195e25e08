/*
 * A table widget for grid objects that starts at 5 by 5 cells with hidden headers, no editing and
 * fixed-size sections. The leading fixed rows and columns are tracked in fixedRows_ and
 * fixedColumns_. Each setter that changes counts or the fixed colour calls styleCells to paint
 * fixed cells and make them unselectable. setCell creates items lazily with the same styling, and
 * rows and columns are 0-based.
 */
#include "gui/GridWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace zx {

GridWidget::GridWidget(QWidget* parent)
    : QTableWidget(5, 5, parent), fixedColor_(QApplication::palette().color(QPalette::Button))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets row heights and column widths down to 1 pixel take effect.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDefaultColumnWidth(64);
    setDefaultRowHeight(24);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    styleCells();
}

void GridWidget::setRows(int count)
{
    setRowCount(count);
    // Shrinking below the fixed count keeps one free row: with 3 fixed rows, setRows(2) leaves 1
    // fixed row.
    if (fixedRows_ >= count) fixedRows_ = count - 1;
    styleCells();
}

void GridWidget::setColumns(int count)
{
    setColumnCount(count);
    if (fixedColumns_ >= count) fixedColumns_ = count - 1;
    styleCells();
}

bool GridWidget::setFixedRows(int count)
{
    // At least one row must stay free: with 5 rows the most is 4. A refused count leaves the grid
    // unchanged and returns false.
    if (count >= rowCount()) return false;
    fixedRows_ = count;
    styleCells();
    return true;
}

bool GridWidget::setFixedColumns(int count)
{
    if (count >= columnCount()) return false;
    fixedColumns_ = count;
    styleCells();
    return true;
}

void GridWidget::setFixedColor(const QColor& c)
{
    fixedColor_ = c;
    styleCells();
}

void GridWidget::setDefaultRowHeight(int pixels)
{
    verticalHeader()->setDefaultSectionSize(pixels);
    // The default size reaches only rows added later. The loop also resets every existing row,
    // overriding heights set one by one.
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, pixels);
}

void GridWidget::setDefaultColumnWidth(int pixels)
{
    horizontalHeader()->setDefaultSectionSize(pixels);
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, pixels);
}

QString GridWidget::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    // A cell never written has no item and reads as empty.
    return it ? it->text() : QString();
}

void GridWidget::setCell(int row, int column, const QString& text)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        // New items get the same background and flags as styleCells would give them.
        const bool fixed = row < fixedRows_ || column < fixedColumns_;
        it->setBackground(fixed ? QBrush(fixedColor_) : QBrush());
        it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, it);
    }
    it->setText(text);
}

void GridWidget::styleCells()
{
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const bool fixed = r < fixedRows_ || c < fixedColumns_;
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                // Free cells without text stay itemless. Fixed cells get an item so their
                // background shows, which costs rows times columns items each time styling runs.
                if (!fixed) continue;
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            it->setBackground(fixed ? QBrush(fixedColor_) : QBrush());
            it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

void GridWidget::mousePressEvent(QMouseEvent* e)
{
    QTableWidget::mousePressEvent(e);
    // The event is accepted after the table handles it, so presses and releases are not passed on
    // to the parent widget.
    e->accept();
}

void GridWidget::mouseReleaseEvent(QMouseEvent* e)
{
    QTableWidget::mouseReleaseEvent(e);
    e->accept();
}

}  // namespace zx
