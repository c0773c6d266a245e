#include "wordprocessing/merge/EinmalJeAdresse.h"

#include <utility>

EinmalJeAdresse::EinmalJeAdresse(std::size_t teile)
    : m_teile(teile)
{}

void EinmalJeAdresse::Dazu(Adressen& in, std::string_view adresse, Erster erster)
{
    if (const auto at = in.find(adresse); at == in.end())
        in.emplace(adresse, erster);
    else if (erster.platz < at->second.platz)
        at->second = erster;
}

void EinmalJeAdresse::Nimm(std::size_t teil, std::string_view adresse, std::uint32_t platz,
                           std::uint32_t recNo)
{
    Dazu(m_teile[teil], adresse, Erster{platz, recNo});
}

void EinmalJeAdresse::Gelesen(std::size_t teil)
{
    const Adressen adressen = std::exchange(m_teile[teil], {});
    const std::lock_guard<std::mutex> hold(m_lock);
    for (const auto& [adresse, erster] : adressen)
        Dazu(m_alle, adresse, erster);
    m_anzahl.store(qint64(m_alle.size()), std::memory_order_relaxed);
}

void EinmalJeAdresse::Erste(
    const std::function<void(std::uint32_t recNo, const std::string& adresse)>& erster)
{
    for (std::size_t teil = 0; teil < m_teile.size(); ++teil)
        Gelesen(teil);
    for (const auto& [adresse, first] : m_alle)
        erster(first.recNo, adresse);
}
