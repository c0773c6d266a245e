// The fax window: one picture, the template, goes to one number (single mode) or to each
// record of a list (the serial fax). Two views: the template, and the number or the list of
// recipients. Sending runs over the telephone line recipient by recipient, each step on the
// line's reply; recipients that got no fax stay in the list.
#pragma once

#include "communication/telephony/Rufnummer.h"
#include "foundation/dialogs/LMenuDialog.h"
#include "platform/FaxDatei.h"

#include <QImage>

#include <memory>
#include <vector>

class FensterDoc;
class LProgressDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QStackedWidget;
class QMenu;
class QStatusBar;
class LListCtrl;

class FaxSendenDialog : public LMenuDialog
{
    Q_OBJECT

public:
    // Single mode with the numbers offered (the document may be none); the template may be
    // null.
    FaxSendenDialog(FensterDoc* doc, const rufnummer::Auswahl& numbers, const QImage& picture,
                    QWidget* parent);
    ~FaxSendenDialog() override;

    // List mode: the recipients' address numbers, in the order they are sent to.
    void SetRecipients(std::vector<int> recipients);
    const std::vector<int>& Recipients() const { return m_recipients; }

    void SetTemplate(const QImage& picture);
    bool LoadTemplate(const QString& path);
    void SetView(int view);
    int View() const { return m_view; }
    void OnSend();
    bool Sending() const { return m_sending; }
    QString StatusText() const;
    QComboBox* NumberBox() const { return m_number; }
    LListCtrl* RecipientList() const { return m_list; }
    // The recent templates, newest first.
    static QStringList RecentTemplates();

protected:
    void UpdateControls() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void FillRecipientList();
    void ShowTemplate();
    void Transform(const std::function<QImage(const QImage&)>& change);
    void OnDelete();
    void OnOpenTemplate();
    void OnPrint(bool preview, bool withoutDialog = false);
    void OnScan();
    void AddRecentTemplate(const QString& path);
    void BuildRecentMenu();
    void OnRecentTemplate(const QString& path);
    void SendNext();
    void OnFaxEnded(bool complete, int cause);
    void FinishSending();
    // The resolution chosen in the window: "Fein" or standard.
    // The line on top of each page: now, the header and the own number of the window.
    FaxDatei::Kopfzeile PageHeader() const;
    bool FineResolution() const;
    void SetStatus(const QString& text);

    FensterDoc* m_doc;
    bool m_listMode = false;
    int m_view = -1;
    std::vector<int> m_recipients;
    QImage m_template;

    QListWidget* m_bar;
    QLabel* m_caption;
    QStackedWidget* m_pages;
    QLabel* m_picture;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_single;
    QComboBox* m_number;
    QLineEdit* m_ownNumber;
    QLineEdit* m_header;
    QComboBox* m_resolution;
    LListCtrl* m_list;
    QMenu* m_faxMenu = nullptr;
    std::vector<QAction*> m_recent;
    QStatusBar* m_status;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_rules;

    // The run of a transmission.
    bool m_sending = false;
    QString m_faxFile;
    std::size_t m_next = 0;
    int m_sent = 0;
    std::vector<bool> m_sentRows;
    std::unique_ptr<LProgressDialog> m_progress;
    QTimer* m_cancelWatch = nullptr;
};
