/*
 * Wraps one speech engine behind a single instance, and the engine's existence is the on/off
 * state. Without it, speaking and adjusting do nothing and the getters return defaults, so
 * SetEnabled(true) has to succeed before voices can be listed or set.
 */
#include "foundation/Speech.h"

#include "platform/Settings.h"

#include <QTextToSpeech>

#include <algorithm>

Speech::Speech() = default;
// Defined here because unique_ptr needs the complete QTextToSpeech to delete it, and the header
// only declares that class.
Speech::~Speech() = default;

Speech& Speech::Instance()
{
    static Speech speech;
    return speech;
}

bool Speech::SetEnabled(bool enabled)
{
    if (!enabled) {
        m_engine.reset();
        return true;
    }
    if (m_engine)
        return true;
    if (QTextToSpeech::availableEngines().isEmpty())
        return false;
    auto engine = std::make_unique<QTextToSpeech>();
    // The engine stays local until its state is checked, so a failed one is destroyed on return
    // and m_engine remains null.
    if (engine->state() == QTextToSpeech::Error)
        return false;
    engine->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_engine = std::move(engine);
    const Settings settings;
    // SetVoice works on m_engine, so the move has to come first. An empty or unknown name leaves
    // the engine's voice as it is.
    SetVoice(settings.String(u"Sprachausgabe", u"Stimme"));
    m_engine->setRate(
        std::clamp(settings.Value(u"Sprachausgabe", u"Tempo", 0.0).toDouble(), -1.0, 1.0));
    m_engine->setVolume(
        std::clamp(settings.Value(u"Sprachausgabe", u"Lautstaerke", 0.8).toDouble(), 0.0, 1.0));
    return true;
}

void Speech::Say(const QString& text)
{
    if (m_engine && !text.isEmpty())
        m_engine->say(text);
}

QStringList Speech::Voices() const
{
    QStringList names;
    if (m_engine) {
        for (const QVoice& voice : m_engine->availableVoices())
            names << voice.name();
    }
    return names;
}

QString Speech::Voice() const
{
    return m_engine ? m_engine->voice().name() : QString();
}

double Speech::Rate() const
{
    return m_engine ? m_engine->rate() : 0.0;
}

double Speech::Volume() const
{
    // While speech is off this is the same 0.8 that SetEnabled falls back to when no volume is
    // stored.
    return m_engine ? m_engine->volume() : 0.8;
}

void Speech::SetVoice(const QString& name)
{
    if (!m_engine || name.isEmpty())
        return;
    for (const QVoice& voice : m_engine->availableVoices()) {
        if (voice.name() == name) {
            m_engine->setVoice(voice);
            return;
        }
    }
}

void Speech::SetRate(double rate)
{
    if (m_engine)
        m_engine->setRate(std::clamp(rate, -1.0, 1.0));
}

void Speech::SetVolume(double volume)
{
    if (m_engine)
        m_engine->setVolume(std::clamp(volume, 0.0, 1.0));
}
