// The program's picture with a few lines of text, shown in two ways: as the splash while the
// program starts and as the about window. Any key or click in the program closes it (the keys
// typed at the splash are kept for the login instead, see EarlyKeys); it deletes itself when
// closed. Without the picture file neither is shown. The splash takes the keyboard as it shows.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class StartBild : public QWidget
{
    Q_OBJECT

public:
    enum class Mode
    {
        About = 0,
        Splash = 1,
    };

    StartBild(Mode mode, QWidget* owner = nullptr);

    // The picture file in the program folder (while a first start copies it, the installed one).
    static QString PicturePath();
    // Loads the picture; false when it is missing or no picture.
    bool Load(const QString& path);
    // Shows the window centred on the screen (or on its owner).
    void Show();

    // The about command: refuses with a beep when the picture is missing or unreadable.
    static void ShowAbout(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Mode m_mode;
    QPixmap m_picture;
    // The window that had the keyboard when it was shown, which gets it back.
    QPointer<QWidget> m_cameFrom;
};
