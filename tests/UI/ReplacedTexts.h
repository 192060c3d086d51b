#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

namespace morvane::test {

// Texts put in place of some of the catalogue's, whatever their context: long texts for views.
class ReplacedTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return texts.isEmpty(); }

    QHash<QString, QString> texts;
};

} // namespace morvane::test
