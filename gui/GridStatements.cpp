// The GRID_ statements: rows, columns, fixed ones, sizes, cells, the fixed
// colour and whether the user may resize rows and columns.
#include <QHeaderView>

#include "gui/GridWidget.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"

namespace zx {

namespace {

constexpr double kMaxCount = 2147483647.0;
// The most cells a grid may have: beyond it memory and time run away.
constexpr qint64 kMaxCells = 1000000;

// A count, size or index: greater than 0, else 79.
bool positiveArg(Runtime& rt, LineInfo& line, int slot, int& out)
{
    return rangedArg(rt, line, slot, 0.5, kMaxCount, errors::ZeroOrNegativeValue, out) && (out > 0 || (rt.reportError(errors::ZeroOrNegativeValue), false));
}

GridWidget* gridOf(Runtime& rt, int n)
{
    GuiObject* o = acceptedObject(rt, n, {Kind::Grid});
    return o ? static_cast<GridWidget*>(o->widget.data()) : nullptr;
}

enum class Count { Rows, Columns, FixedRows, FixedColumns, RowHeight, ColumnWidth };

template <Count C>
void gridCount(Runtime& rt, LineInfo& line)
{
    int n, v;
    if (!objectNumberArg(rt, line, 0, n) || !positiveArg(rt, line, 1, v)) return;
    GridWidget* g = gridOf(rt, n);
    if (!g) return;
    switch (C) {
    case Count::Rows:
    case Count::Columns: {
        const qint64 other = C == Count::Rows ? g->columnCount() : g->rowCount();
        if (qint64(v) * other > kMaxCells) {
            rt.reportError(errors::ArrayIndexOutOfRange);
            return;
        }
        if (C == Count::Rows) g->setRows(v);
        else g->setColumns(v);
        break;
    }
    // A grid keeps at least one row and one column that are not fixed.
    case Count::FixedRows: if (!g->setFixedRows(v)) rt.reportError(errors::ArrayIndexOutOfRange); break;
    case Count::FixedColumns: if (!g->setFixedColumns(v)) rt.reportError(errors::ArrayIndexOutOfRange); break;
    case Count::RowHeight: g->setDefaultRowHeight(v); break;
    case Count::ColumnWidth: g->setDefaultColumnWidth(v); break;
    }
}

template <bool Row>
void gridOneSize(Runtime& rt, LineInfo& line)
{
    int n, index, pixels;
    if (!objectNumberArg(rt, line, 0, n) || !positiveArg(rt, line, 1, index) || !positiveArg(rt, line, 2, pixels))
        return;
    GridWidget* g = gridOf(rt, n);
    if (!g) return;
    if (index > (Row ? g->rowCount() : g->columnCount())) {
        rt.reportError(errors::ArrayIndexOutOfRange);
        return;
    }
    if (Row) g->setRowHeight(index - 1, pixels);
    else g->setColumnWidth(index - 1, pixels);
}

void gridWrite(Runtime& rt, LineInfo& line)
{
    int n, row, column;
    std::string text;
    // The grid is checked before the cell and the text are evaluated.
    if (!objectNumberArg(rt, line, 0, n)) return;
    GridWidget* g = gridOf(rt, n);
    if (!g) return;
    if (!positiveArg(rt, line, 1, row) || !positiveArg(rt, line, 2, column) || !textArgument(rt, line, 3, text)) return;
    if (row > g->rowCount() || column > g->columnCount()) {
        rt.reportError(errors::ArrayIndexOutOfRange);
        return;
    }
    g->setCell(row - 1, column - 1, fromLatin1(text));
}

void gridFixedColor(Runtime& rt, LineInfo& line)
{
    int n;
    QColor color;
    if (!objectNumberArg(rt, line, 0, n) || !colorArgs(rt, line, 1, color)) return;
    if (GridWidget* g = gridOf(rt, n)) g->setFixedColor(color);
}

template <bool Rows, bool On>
void gridSizing(Runtime& rt, LineInfo& line)
{
    int n;
    if (!objectNumberArg(rt, line, 0, n)) return;
    GridWidget* g = gridOf(rt, n);
    if (!g) return;
    QHeaderView* header = Rows ? g->verticalHeader() : g->horizontalHeader();
    header->setSectionResizeMode(On ? QHeaderView::Interactive : QHeaderView::Fixed);
    // The cells carry the grid's own header rows and columns; a slim strip
    // along the edge gives the user the borders to drag.
    constexpr int kGripSize = 6;
    if (Rows) header->setFixedWidth(kGripSize);
    else header->setFixedHeight(kGripSize);
    header->setVisible(On);
}

}  // namespace

void registerGridStatements(StatementTable& t)
{
    t.add(Stmt::K_GRID_ROW, gridCount<Count::Rows>);
    t.add(Stmt::K_GRID_COLUMN, gridCount<Count::Columns>);
    t.add(Stmt::K_GRID_ROW_FIXED, gridCount<Count::FixedRows>);
    t.add(Stmt::K_GRID_COLUMN_FIXED, gridCount<Count::FixedColumns>);
    t.add(Stmt::K_GRID_ROW_HEIGHT, gridCount<Count::RowHeight>);
    t.add(Stmt::K_GRID_COLUMN_WIDTH, gridCount<Count::ColumnWidth>);
    t.add(Stmt::K_GRID_ONE_ROW_HEIGHT, gridOneSize<true>);
    t.add(Stmt::K_GRID_ONE_COLUMN_WIDTH, gridOneSize<false>);
    t.add(Stmt::K_GRID_WRITE, gridWrite);
    t.add(Stmt::K_GRID_FIXED_COLOR, gridFixedColor);
    t.add(Stmt::K_GRID_ROW_SIZING_ON, gridSizing<true, true>);
    t.add(Stmt::K_GRID_ROW_SIZING_OFF, gridSizing<true, false>);
    t.add(Stmt::K_GRID_COLUMN_SIZING_ON, gridSizing<false, true>);
    t.add(Stmt::K_GRID_COLUMN_SIZING_OFF, gridSizing<false, false>);
}

}  // namespace zx
