// The postal tables of one directory country: the countries table and the places, streets,
// post-office boxes and large recipients of the country, with the status that every user tests
// before touching a table. The look-ups of the address assistant read them and fill an
// AdressTeile; they never write into a form. Opened for one completion or search at a time:
// IsReady, the look-ups, Close.
#pragma once

#include "lookup/directory/AdressTeile.h"
#include "lookup/directory/AuskunftRueckfrage.h"
#include "lookup/directory/AuskunftTabelle.h"
#include "lookup/directory/DatenStatus.h"

#include <QString>

#include <memory>
#include <utility>

class PlzDaten
{
public:
    explicit PlzDaten(int country = 0);
    ~PlzDaten();

    // Locates and opens the tables below the data root in use and sets both statuses.
    void Open();
    // Builds the index files of the tables that lack one, below the root they were opened from;
    // on an error says 20004 and sets status 9.
    void BuildIndexes();
    void Close();
    // The place tables can be used, opening them first after a close.
    bool IsReady();
    // The countries table alone: ready, opening it first after a close.
    bool CountriesReady();

    DatenStatus CountryStatus() const { return m_countryStatus; }
    DatenStatus PlaceStatus() const { return m_placeStatus; }

    // The tables, for the lookup window's searches; null while closed.
    AuskunftTabelle* Countries() const { return m_countries.get(); }
    AuskunftTabelle* Places() const { return m_places.get(); }
    AuskunftTabelle* Streets() const { return m_streets.get(); }
    AuskunftTabelle* PostBoxes() const { return m_postBoxes.get(); }
    AuskunftTabelle* LargeRecipients() const { return m_largeRecipients.get(); }

    // Country, place, street and area-code look-ups: true when the entries were filled.
    bool FindCountryByCode(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code);
    bool FindCountryByName(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& name);
    bool FindCity(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& name);
    bool FindStreet(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& street);
    bool FindStreetPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& street,
                       const QString& houseNumber);
    bool FindAreaCode(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code);

    // Postal-code look-ups. FindPlz: 0 nothing, 1 a place, 2 a street, 9 the code is in neither
    // table. FindLargeRecipientPlz: 9 a large recipient was taken, 0 nothing. FindPostBoxPlz:
    // 4 taken, 9 not found or shared by several places, 0 the place is missing.
    int FindPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code);
    int FindLargeRecipientPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code);
    int FindPostBoxPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& code);
    bool FindCityPostBoxPlz(AuskunftRueckfrage& ask, AdressTeile& parts, const QString& box);
    // A large recipient's street and house number, held in one text ("Hauptstr. 12a"): the
    // street up to the first digit, the house number from it on, upper-cased.
    static std::pair<QString, QString> SplitRecipientStreet(const QString& text);

private:
    bool ShowCountryList(AuskunftRueckfrage& ask);
    bool SelectCountryByName(AuskunftRueckfrage& ask, const QString& name);
    bool PickCityOfName(AuskunftRueckfrage& ask, const QString& name);
    bool SelectCity(AuskunftRueckfrage& ask, const QString& name);
    bool PickStreetOfName(AuskunftRueckfrage& ask, const AdressTeile& parts, const QString& street);
    bool SelectStreet(AuskunftRueckfrage& ask, const AdressTeile& parts, const QString& street);
    bool PickCityOfAreaCode(AuskunftRueckfrage& ask, const QString& code);
    void TakeCountry(AdressTeile& parts) const;
    // The place number as the streets' keys begin with it: padded to the field's width.
    std::string StreetPrefix(const AdressTeile& parts) const;
    void TakePlacePostBox(AdressTeile& parts) const;

    int m_country;
    DatenStatus m_countryStatus = DatenStatus::Closed;
    DatenStatus m_placeStatus = DatenStatus::Closed;
    QString m_root; // where the tables were opened from
    std::unique_ptr<AuskunftTabelle> m_countries;
    std::unique_ptr<AuskunftTabelle> m_places;
    std::unique_ptr<AuskunftTabelle> m_streets;
    std::unique_ptr<AuskunftTabelle> m_postBoxes;
    std::unique_ptr<AuskunftTabelle> m_largeRecipients;
};
