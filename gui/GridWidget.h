#pragma once
// The string grid of GRID: rows and columns of text cells, the first rows and
// columns fixed (header cells in their own colour, not selectable). Cells are
// counted from 0 here, fixed ones included.
#include <QTableWidget>

namespace zx {

class GridWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit GridWidget(QWidget* parent);

    void setRows(int count);
    void setColumns(int count);
    // False when `count` is not less than the number of rows (columns).
    bool setFixedRows(int count);
    bool setFixedColumns(int count);
    int fixedRows() const { return fixedRows_; }
    int fixedColumns() const { return fixedColumns_; }
    void setFixedColor(const QColor& c);

    void setDefaultRowHeight(int pixels);
    void setDefaultColumnWidth(int pixels);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void styleCells();

    int fixedRows_ = 1, fixedColumns_ = 1;
    QColor fixedColor_;
};

}  // namespace zx
