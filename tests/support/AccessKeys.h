// The access keys of a window as a user meets them: the letters that more than one label or
// button of the same page claims with "&", so that Alt and that letter reach only the first.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <map>

// The letter that the text claims with "&", in lower case, or none ("&&" is a plain ampersand).
inline QChar AccessKey(const QString& words)
{
    const qsizetype at = words.indexOf(u'&');
    return at >= 0 && at + 1 < words.size() && words.at(at + 1) != u'&' ? words.at(at + 1).toLower()
                                                                        : QChar();
}

// Each letter that two or more of the texts claim with "&", as the texts that claim it.
inline QStringList SharedAccessKeys(const QStringList& texts)
{
    std::map<QChar, QStringList> claims;
    for (const QString& words : texts) {
        if (const QChar key = AccessKey(words); !key.isNull())
            claims[key] << words;
    }
    QStringList shared;
    for (const auto& [key, claimants] : claims) {
        if (claimants.size() > 1)
            shared << claimants.join(u", ");
    }
    return shared;
}

// Each letter claimed twice or more among the labels and buttons below the widget, and below the
// one shown beside it (a page's dialog buttons), with the texts that claim it.
inline QStringList SharedAccessKeys(const QWidget& widget, const QWidget* beside = nullptr)
{
    QStringList texts;
    for (const QWidget* under : {&widget, beside}) {
        if (!under)
            continue;
        for (const QLabel* label : under->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : under->findChildren<QAbstractButton*>())
            texts << button->text();
    }
    return SharedAccessKeys(texts);
}
