#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace morvane {

// The shared palette of the popover and the settings window. The accent colours are fixed;
// the translucent fills are the foreground colour at a low opacity, so they darken a light
// panel and lighten a dark one, and follow a change of the desktop's palette.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor mint READ mint CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor onBrand READ onBrand CONSTANT)
    Q_PROPERTY(QColor coral READ coral CONSTANT)

    // Gradients as [first, second] colour pairs, drawn diagonally by ThemeShape.
    Q_PROPERTY(QVariantList brand READ brand CONSTANT)
    Q_PROPERTY(QVariantList night READ night CONSTANT)
    Q_PROPERTY(QVariantList warm READ warm CONSTANT)

    Q_PROPERTY(QColor primary READ primary NOTIFY paletteChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY paletteChanged)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY paletteChanged)
    Q_PROPERTY(QColor cardStroke READ cardStroke NOTIFY paletteChanged)
    Q_PROPERTY(QColor trackFill READ trackFill NOTIFY paletteChanged)

    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString roundedFamily READ roundedFamily CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    static QColor mint() { return QColor::fromRgbF(0.25f, 0.91f, 0.69f); }
    static QColor cyan() { return QColor::fromRgbF(0.16f, 0.70f, 0.98f); }
    static QColor violet() { return QColor::fromRgbF(0.56f, 0.45f, 0.99f); }
    static QColor amber() { return QColor::fromRgbF(1.0f, 0.73f, 0.32f); }
    static QColor onBrand() { return QColor::fromRgbF(0.03f, 0.13f, 0.17f); }
    static QColor coral() { return QColor::fromRgbF(1.0f, 0.52f, 0.40f); }

    static QVariantList brand() { return {mint(), cyan()}; }
    static QVariantList night() { return {cyan(), violet()}; }
    static QVariantList warm() { return {amber(), coral()}; }

    QColor primary() const;
    QColor secondary() const;
    QColor tertiary() const;
    QColor background() const;
    bool dark() const;
    QColor cardFill() const { return withAlpha(primary(), 0.045); }
    QColor cardStroke() const { return withAlpha(primary(), 0.08); }
    QColor trackFill() const { return withAlpha(primary(), 0.07); }

    // Packaged faces: a plain one (digits of equal width) for the system font and a rounded one
    // for the rounded design, whose digits TabularText sets in cells of equal width.
    static QString fontFamily() { return QStringLiteral("Roboto"); }
    static QString roundedFamily() { return QStringLiteral("Quicksand"); }

    // The colour at the given opacity, for fills that QML builds from a palette colour.
    Q_INVOKABLE static QColor withAlpha(const QColor &color, qreal opacity);

signals:
    void paletteChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace morvane
