// Speech output: when the user has switched it on, messages and refusals are spoken as well.
// The speech engine is loaded only when it is switched on; without one, speech stays off.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTextToSpeech;

class Speech
{
public:
    static Speech& Instance();

    // Switches speech on or off; switching on loads the engine and tells whether it is ready.
    bool SetEnabled(bool enabled);
    // On and ready to speak.
    bool IsActive() const { return m_engine != nullptr; }
    // Speaks the text when active; the caller does not wait for it.
    void Say(const QString& text);

    // The voices of the engine and how it speaks; stored under "Sprachausgabe" and applied
    // whenever speech is switched on.
    QStringList Voices() const;
    QString Voice() const;
    double Rate() const;   // -1 slow to 1 fast
    double Volume() const; // 0 to 1
    void SetVoice(const QString& name);
    void SetRate(double rate);
    void SetVolume(double volume);

private:
    Speech();
    ~Speech();

    std::unique_ptr<QTextToSpeech> m_engine;
};
