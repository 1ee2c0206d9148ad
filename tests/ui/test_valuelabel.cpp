// The result value label: it draws a number as a label would, to the pixel, and keeps its size
// until a text needs more room.
#include "mainwindow/validity.h"
#include "mainwindow/valuelabel.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// A label set up as the film panel's values: right-aligned, bold, sized for " -0.00000 ".
void setUp(QLabel& l, bool bold) {
    l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l.setText(QStringLiteral(" 0 "));
    l.setMinimumWidth(l.fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000 ")));
    QFont f = l.font();
    f.setBold(bold);
    l.setFont(f);
    l.setFixedSize(l.minimumWidth(), l.sizeHint().height());
}

const char* const kTexts[] = {
    " 0 ", " 1.234 ", " -0.00012 ",  " 12345.6 ",     " 0,0123 ",    " 1.5e-05 ", " 2.2E+08 ",
    " - ", " 0.1 ",   " 987 ",       " 4,56 ",        " 3.14159 ",   " µm ",      " 1 000 ",
    "42",  " -7 ",    " 0.0000011 ", " 1,234,567.8 ", " +/- 10.21 ", " +/- 0 ",   " 1\u202f234,5 "};

QImage pixels(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ValueLabelTest, DrawsTheSamePixelsAsALabel) {
    for (bool bold : {true, false}) {
        for (const QColor& colour : {validResultColour(), invalidColour()}) {
            QLabel label;
            ValueLabel value(nullptr);
            setUp(label, bold);
            setUp(value, bold);
            for (const char* t : kTexts) {
                const QString text = QString::fromUtf8(t);
                SCOPED_TRACE(std::string(t) + (bold ? " bold" : " regular"));
                label.setText(text);
                setBackground(&label, colour);
                value.setValue(text, colour);
                // Both at the size the value label kept or grew to.
                label.setFixedSize(value.size());
                ASSERT_EQ(value.text(), text);
                EXPECT_TRUE(pixels(label) == pixels(value));
                // Drawn by another widget (the film panel's values), on the colour it keeps.
                QImage drawn(value.size(), QImage::Format_ARGB32_Premultiplied);
                QPainter p(&drawn);
                value.drawValue(p, colour);
                p.end();
                EXPECT_TRUE(pixels(label) == drawn.convertToFormat(QImage::Format_ARGB32));
            }
        }
    }
}

// The window sizes its labels by their size hints: a value label's must be a label's, to the pixel.
TEST(ValueLabelTest, SizesItselfAsALabel) {
    for (bool bold : {true, false}) {
        for (bool minimum : {true, false}) {
            QLabel label;
            ValueLabel value(nullptr);
            for (QLabel* l : {&label, static_cast<QLabel*>(&value)}) {
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (minimum)
                    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000 ")));
                QFont f = l->font();
                f.setBold(bold);
                l->setFont(f);
            }
            for (const char* t : kTexts) {
                SCOPED_TRACE(std::string(t) + (bold ? " bold" : " regular") + (minimum ? " minimum" : ""));
                label.setText(QString::fromUtf8(t));
                value.setText(QString::fromUtf8(t));
                EXPECT_EQ(value.sizeHint(), label.sizeHint());
            }
        }
    }
}

TEST(ValueLabelTest, KeepsItsSizeAndGrowsOnceForAWiderText) {
    ValueLabel value(nullptr);
    setUp(value, true);
    const QSize kept = value.size();
    value.setValue(QStringLiteral(" 1.2 "), validResultColour());
    EXPECT_EQ(value.size(), kept);
    // Wider than " -0.00000 " in the regular font: the label grows to show it whole.
    const QString wide = QStringLiteral(" -0.000000123 ");
    value.setValue(wide, validResultColour());
    QLabel label;
    setUp(label, true);
    label.setText(wide);
    EXPECT_GE(value.width(), label.sizeHint().width());
    const QSize grown = value.size();
    EXPECT_GT(grown.width(), kept.width());
    // A short number again: the size stays, so nothing is laid out anew.
    value.setValue(QStringLiteral(" 5 "), validResultColour());
    EXPECT_EQ(value.size(), grown);
    EXPECT_EQ(value.minimumSize(), value.maximumSize());
}

} // namespace
