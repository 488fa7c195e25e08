/*
 * Gives every check box and radio button one proxy style, built on the application's current
 * style. It overrides only the indicator size and the caption gap.
 */
#include "gui/ControlStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace zx {

namespace {

class CheckControlStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        // The indicators are 13 pixels square and the caption gap is 4.
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

QStyle* checkControlStyle()
{
    // The QPointer turns null if the style is deleted, and the next call then builds a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new CheckControlStyle(QStyleFactory::create(QApplication::style()->name()));
        // Parented to the application, so it lives as long as the application does.
        style->setParent(qApp);
    }
    return style;
}

}  // namespace zx
