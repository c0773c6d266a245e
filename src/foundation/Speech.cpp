#include "foundation/Speech.h"

#include <QTextToSpeech>

Speech::Speech() = default;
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
    if (engine->state() == QTextToSpeech::Error)
        return false;
    engine->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_engine = std::move(engine);
    return true;
}

void Speech::Say(const QString& text)
{
    if (m_engine && !text.isEmpty())
        m_engine->say(text);
}
