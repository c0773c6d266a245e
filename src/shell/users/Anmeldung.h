// The login of the start-up: nobody logs in while the user table holds no live user; otherwise
// the login dialog asks for ID and password. A vanished user table is re-created only after the
// installation's access code was given.
#pragma once

class QString;
class QWidget;

class Anmeldung
{
public:
    explicit Anmeldung(QWidget* parent = nullptr)
        : m_parent(parent)
    {}

    // True when a user is known (or the table is empty) and the start-up goes on; the session
    // then holds the user and the rights.
    bool Run();
    // After Run gave false: true when the program is aborted (a user table that cannot be read
    // or made, three wrong tries), false when the user cancelled.
    bool Aborted() const { return m_aborted; }
    // Makes an empty user table at the start; false, when it cannot be made, once the user was
    // told why and that the program ends.
    static bool CreateTable(const QString& path, bool exclusive = false);

private:
    bool RecreateTable(const QString& path);
    bool Abort();

    QWidget* m_parent;
    bool m_aborted = false;
};
