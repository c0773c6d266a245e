// The access keys of a window as a user meets them: the letters that more than one label or
// button of the same page claims with "&", so that Alt and that letter reach only the first.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <map>

// Each letter claimed twice or more among the labels and buttons below the widget, with the
// texts that claim it ("&&" is a plain ampersand).
inline QStringList SharedAccessKeys(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        texts << button->text();
    std::map<QChar, QStringList> claims;
    for (const QString& words : texts) {
        const qsizetype at = words.indexOf(u'&');
        if (at >= 0 && at + 1 < words.size() && words.at(at + 1) != u'&')
            claims[words.at(at + 1).toLower()] << words;
    }
    QStringList shared;
    for (const auto& [key, claimants] : claims) {
        if (claimants.size() > 1)
            shared << claimants.join(u", ");
    }
    return shared;
}
