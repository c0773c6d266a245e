// "Mehrfachbrief...": the template and the records a mail merge writes to, with a preview of the
// template, the templates chosen before and those at hand (in the program folder, in the folder
// "Datei" opens and beside the address file, where a template named without its path is found
// too). On OK the template is a letter template and, in serial e-mail mode, the file has an e-mail
// field; "Erfassen" ends it with NewTemplate, for a new template in the word processor.
#pragma once

#include "addressfile/range/DatenbereichDialog.h"
#include "foundation/Messages.h"

#include <QStringList>

#include <memory>

class FensterDoc;
class LHistoryCombo;
class QCheckBox;
class QLabel;
class QStackedLayout;
class TextDokument;
class TextEditor;

class MehrfachbriefDialog : public DatenbereichDialog
{
    Q_OBJECT

public:
    MehrfachbriefDialog(FensterDoc& doc, bool serienEMail, const QString& vorlage);

    static constexpr int NewTemplate = 6;

    ~MehrfachbriefDialog() override;

    QString Vorlage() const;
    void accept() override;
    void done(int result) override;

    // Whether a file is small enough and of a kind to be previewed.
    static bool Previewable(const QString& path);

    // The choice the dialog starts with: the marked rows, else the found ones, else all.
    static Datenbereich Vorbelegung(FensterDoc& doc);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTemplateFile();
    void UpdatePreview();
    // The template that cannot be used leaves the history; the message shows over the dialog,
    // which stays for another one.
    void Refuse(const QString& message, Icon icon = Icon::None);

    // Where a template named without its path is looked for, in this order.
    QStringList m_ordner;
    LHistoryCombo* m_vorlage;
    // The templates of those folders and the word processor's recent ones, which the list offers
    // beside its history.
    QStringList m_zurHand;
    QString m_angeboten; // the template the box offered as the dialog opened
    QCheckBox* m_vorschau;
    std::unique_ptr<TextDokument> m_vorschauText;
    TextEditor* m_vorschauEditor;
    QStackedLayout* m_platz; // the preview, or in its place what tells why there is none
    QLabel* m_fehlt;         // in the preview's place: the template named is not there
    QString m_gezeigt;       // the template the preview shows
    QString
        m_unlesbar; // the template named when it is missing or unreadable, which OK does not take
    bool m_geoeffnet = false;
};
