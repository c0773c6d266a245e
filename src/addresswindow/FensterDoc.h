// The document of one open address file: its table, the current record, the operation mode and
// edit state of the form, the sort order and the status texts. Features attach to it from
// outside through its command table, its signals and the operations below.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/MaskObject.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterRelation.h"
#include "addresswindow/Suchbeschreibung.h"
#include "resources/Text.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct FeldSuchErgebnis;
class FensterRahmen;
class FensterTabelle;
class FensterView;
class RecordPart;

class FensterDoc : public QObject, public Document
{
    Q_OBJECT

public:
    enum class Mode
    {
        Browse = 0,
        New = 1,
        Duplicate = 2,
        Change = 3,
        Criteria = 5,
        LongRun = 8,
    };
    enum class State
    {
        None = 0,
        Browse = 1,
        Edit = 2,
    };

    // What the update handlers of the address window read.
    struct CommandFlags
    {
        bool recordPresent = false, reorganise = false, paste = false, editing = false,
             table = false, refresh = false, newRecord = false, duplicate = false, change = false,
             remove = false, navigate = false, search = false, criteria = false, sort = false,
             output = false, import = false, save = false;
        bool filtered = false; // browsing the found set of a search filter
    };

    // Opens the file in a new address window; false when it did not open (the user was told).
    static bool OpenInWindow(const QString& path);
    // Brings up the address window of the file, opening one when none has it open (refused while
    // a mask is designed), and shows the record with the address number there as ShowAddress
    // does; false when it is not shown. Favourites and appointments ask for addresses this way.
    static bool ShowAddressIn(const QString& path, int number);

    // What a feature adds to every address window when it opens: its commands, mostly.
    using Extension = std::function<void(FensterDoc&)>;
    static void AddExtension(Extension extension);

    ~FensterDoc() override;

    // Document
    DocumentKind Kind() const override { return DocumentKind::Address; }
    QString Path() const override { return m_path; }
    bool IsOpen() const override { return m_table != nullptr; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override;
    bool CloseFile(bool ask) override;

    AdressTabelle* Table() const { return m_table.get(); }
    FensterView& View() const { return *m_view; }
    FensterRahmen& Frame() const;
    const std::vector<MaskObject>& Mask() const { return m_mask; }
    // The mask's protected objects are unlocked for this user (owner or password given).
    bool MaskUnlocked() const { return m_unlocked; }
    // The search relation over the address table.
    FensterRelation& Relation() { return m_relation; }

    Mode OperationMode() const { return m_mode; }
    State EditState() const { return m_state; }
    const CommandFlags& Flags() const { return m_flags; }
    int CurrentNumber() const { return m_currentNumber; }
    // The record a duplicate was taken from: the record shown last, 0 after New.
    int DuplicateSource() const { return m_duplicateSource; }

    // Record traffic between table and form.
    void ShowRecord(bool pictures);
    void ClearForm(bool pictures);
    // Copies the form into the record buffer; false after a message when a text cannot be stored.
    bool StoreFormInRecord();
    // Writes the form into the locked current record, stored: the record as read under the lock.
    bool UpdateRecord(const Datensatzstand& stored);
    bool AppendRecord();
    void PresetAddressNumbers();
    // Writes the address numbers of the form and the grid again in the form the setting for
    // leading zeros now asks for; what is typed there keeps its changed mark.
    void ShowAddressNumbersAnew();
    // Finds the current record again after others may have changed the file; false when it is
    // gone. One that another user deleted gives way to the record after it, while a change being
    // typed into it stays in the form as a new record.
    bool RefindCurrentRecord(bool withMessages);
    // With the record recNo locked: reads it again and tells whether another user has saved it
    // since the state seen (the form would write over that unasked).
    bool ChangedElsewhere(std::uint32_t recNo, const Datensatzstand& seen);
    // The name of a table field as the user knows it: a field of the form by its label, the notes
    // as the notes; empty for one the form does not show.
    QString FieldShownAs(int field) const;

    void EnterBrowseState();
    // Mode::LongRun while a run goes over the records (a search, a replacement, deleting the
    // marked rows): the busy flag is set, the window takes no input and the relation shows its
    // progress. Mode::Browse ends it (Mode::Criteria too, for a search from criteria entry): the
    // flag is cleared and the window enabled again.
    void SetOperationMode(Mode mode);
    void EnterEditState();
    void RefreshStatusAndSortMenu();
    // The main frame calls it for the window it has just made the active one.
    void ShowStatusTexts() override;
    void StatusBarLeft() override;
    // The file lies on a network drive while access is optimised: nothing of it may be edited.
    bool RefusedOnNetwork() const;
    // The sort menu's entry index: makes that sort order the current one (20147 when its tag is
    // missing); with the search filter on, the found records are read again in that order.
    void OnSortEntry(int index);
    // Builds the index file anew from the mask after its sort criteria or duplicate definition
    // changed, and takes the mask over. The sort in use stays while it exists (else the first,
    // else the order of numbers), and so does the record shown. False after a message: the old
    // index is still in use, or the window was closed when the file could not be opened again.
    // When another user has the file open, the message says so and adds whatStays (what became
    // of the user's definitions, and what to do); the problem tells the caller which it was.
    AdressTabelle::Problem RebuildIndexes(std::vector<MaskObject> mask,
                                          const QString& whatStays = {});
    // Runs work while the window and its side bars have the file's tables closed, then opens
    // them again and shows the current address (or the first); a new record's input stays in the
    // form, still to be saved. The filter goes off: record numbers may have changed, unless the
    // work only looks at the files (numbersStay). False when the file could not be opened again:
    // the window closes after saying why, once the run it belongs to has ended.
    bool WhileTablesClosed(const std::function<void()>& work, bool numbersStay = false);
    void SetStatusText(int pane, const QString& text, bool show = true);
    const QString& StatusText(int pane) const { return m_status[size_t(pane)]; }

    // Prepares the form for writing and stops a save that must not happen: shared fields, typed
    // dates and numbers, address numbers that must be unique, the duplicate check. With full
    // false (a card change) only the shared fields are looked at. False: nothing is to be saved.
    bool CheckFormFields(bool full);

    // Before a command leaves the record being edited: saves (or discards) it as the settings
    // say (or, with ask, after asking whatever they say). False when the user cancelled or the
    // record could not be saved and is still edited.
    bool QuerySaveRecord(bool ask = false);
    // A new record (or copy) is being entered while the file, cut short, takes none until it is
    // reorganised.
    bool NewRecordWaitsForWholeFile() const;

    // The record commands.
    void OnNewRecord();
    void OnDuplicateRecord();
    void OnChangeRecord();
    void OnSaveRecord();
    void OnRevertRecord();
    void OnFirstRecord();
    void OnPreviousRecord();
    void OnNextRecord();
    void OnLastRecord();
    void OnRefresh();
    void OnDeleteRecord();
    void OnStartSearch();
    // Files dropped on the form: the first one becomes the picture of the picture field under
    // the point, stored at once while browsing, with the record otherwise.
    void OnDropFiles(const QPoint& point, const QStringList& paths);

    // The picture field the picture commands work on: the index of its element in the form's
    // list, -1 for none. A click on a picture field makes it current.
    int CurrentPictureElement() const { return m_pictureElement; }
    void SetCurrentPictureElement(int element) { m_pictureElement = element; }
    // True when there is a current picture field to work on; with pickFirst the first one
    // becomes current when none is. On an empty file outside an edit: 20138, input refused.
    bool SelectCurrentPictureField(bool pickFirst);
    // The picture fields that show the same record field as the element.
    void CopyPicturePath(int element);
    void RefreshLinkedPictures(int element, bool includeSelf);
    void RepaintLinkedPictures(int element, bool includeSelf);
    // The current picture field has a new path: the linked fields take it, and outside an edit
    // the record is written at once (with the right to change it, found again, under its lock).
    void StoreNewPicturePath();

    // Re-reads the records after others or a command changed them; false when the user
    // cancelled, the table could not be locked or nothing is left to show.
    bool RefreshRecords(bool recount);
    // Puts the table on the record with the address number (with messages when it is gone).
    bool GoToRecord(int number, bool withMessages);
    // Why the record of a number could not be read (gone when the error is none). inputKept: the
    // form keeps what was typed into a record that is gone, and the message says so.
    void ReportReadError(const dbase::Error& error, bool inputKept = false);
    // Shows the record with the address number, as a move to it would (a record being edited
    // is saved or dropped first, as the settings say); false when it is not shown. Refused with
    // a message while a new record or criteria are entered or the form shows a found set. In
    // table mode the grid goes to the record's row; a record that has no row there is refused
    // with the same message.
    bool ShowAddress(int number);
    // The closing words of a run over many records that passed over records whose memo cannot
    // be read, the first of them named as its form shows it.
    QString LeftOutText(const LeftOutRecords& left, int changed);
    // Says them as a warning; a run over one record gets the refusal a change of it gets.
    void TellLeftOut(const LeftOutRecords& left, int changed, std::size_t ranOver);
    // Pane 3: the creation date of the record shown, or the position in the found set.
    void UpdateRecordInfoPane();

    // The typed search: typing into a quick-search field while browsing searches by its value
    // when the field is left, instead of beginning an edit.
    bool InTypedSearch() const { return m_typedSearch; }
    void EndTypedSearch(bool restoreFields);
    // Finds a record by a field's value through the field's search tag and shows it; a caller
    // that has searched already (the quick-search dialog) hands over what it found.
    void SearchByFieldValue(const QString& text, int index, bool fromField,
                            const FeldSuchErgebnis* searched = nullptr);
    // Runs when the focus leaves field index: normalises what was typed, or searches by it,
    // and in the edit state lets the completer fill the fields related to it.
    void OnFieldExit(int index);
    // What completes the fields related to a field just left in the edit state (the address
    // assistant, which a feature installs); false when it refused the text and put the focus
    // back. It is not called again while it runs.
    using FieldCompleter = std::function<bool(int index)>;
    void SetFieldCompleter(FieldCompleter completer) { m_completer = std::move(completer); }

    // The mask describes a dialog of secondary addresses, which are deleted with their record.
    bool HasSecondaryAddresses() const { return m_secondary; }

    // Features that attach to every address window (side bars, their commands); app/ names them
    // once at start-up, and each runs when a window has opened its file, before the first record
    // is shown.
    static void AddFeature(std::function<void(FensterDoc&)> install);
    // Windows of a feature that work for one address window close with it: the check closes
    // them (asking first when told to) and answers false when one stays, which keeps the
    // address window open too.
    static void AddCloseCheck(std::function<bool(FensterDoc&, bool ask)> check);
    // Side windows that show and store a share of the record; a part removes itself when it goes.
    void AddRecordPart(RecordPart* part) { m_parts.push_back(part); }
    void RemoveRecordPart(RecordPart* part) { std::erase(m_parts, part); }
    // The mask's protected objects are open to this user (owner or password given).
    bool ProtectionUnlocked() const { return m_unlocked; }
    // A side window's first change of the record: the edit state begins as with a field.
    void OnSideWindowEdited() { OnFieldEdited(-1); }
    // The record shown holds a memo text that could not be read: it shows empty and takes no
    // change.
    bool ShowsUnreadableMemo() const { return m_memoUnreadable; }
    // Asked before a key or click changes field index (the notes and the side windows: -1) of
    // the record shown: true keeps it from the control when the record takes no change (no
    // right, a network drive with optimised access, an unreadable memo, an empty file), the
    // refusal said once for the record, and, in every state, when the mask locks the field's
    // combo box, list or check box, said each time.
    bool RefusesTyping(int index);

    // The search filter: while it is on, the window browses only the found set (record numbers
    // in the sort order of the search) and pane 3 shows the position in it.
    bool FilterOn() const { return m_filterOn; }
    // The records of the search filter's result; empty while the filter is off.
    const std::vector<std::uint32_t>& FoundRecords() const { return m_found; }
    // 1 for the first found record; 0 while the filter is off.
    int FoundPosition() const { return m_filterOn ? m_foundPosition : 0; }
    // What found the set, as the filter files store it.
    const Suchbeschreibung& Description() const { return m_description; }
    // Turns the filter on over a found set that is not empty and shows its first record. The
    // search is kept to re-read the set.
    void ApplyFilter(const FensterRelation::Search& search, std::vector<std::uint32_t> found,
                     const Suchbeschreibung& description);
    // Browses the whole file again; the description stays for the next filter file.
    void SwitchFilterOff();
    // The search filter as it outlives the window: the file closed and opened again in a new
    // window (the mask designer takes the window's place). A search that involves another
    // table cannot keep it open meanwhile and is not kept.
    struct KeptFilter
    {
        std::optional<FensterRelation::Search> search;
        Suchbeschreibung description;
    };
    // None while the filter is off.
    std::optional<KeptFilter> KeepFilter() const;
    // Runs the kept search over the file opened again and browses what it finds; when the
    // search was not kept, cannot run over the file as it is now or finds nothing, the window
    // browses the whole file and the user is told that the filter was lifted.
    void TakeFilterBack(const KeptFilter& kept);

    // Criteria entry: the form takes search criteria instead of a record. Begin asks to save
    // an edited record first; false when the user cancelled. End gives the browse state back
    // (with "Suchen abgebrochen." when cancelled).
    bool BeginCriteriaEntry();
    void EndCriteriaEntry(bool cancelled);

    // Table mode (F7): the records as a grid in place of the form, one sheet per table layout;
    // the current record is the grid's current row. Duplicates mode is the grid of the
    // duplicate search. The grid exists only while one of them is on.
    bool InTableMode() const { return m_tableMode; }
    bool InDuplicatesMode() const { return m_duplicatesMode; }
    FensterTabelle* Grid() const { return m_grid; }
    // Enters or leaves table mode; leaving with reposition shows the grid's current row in the
    // form. False when entering failed (the user was told) and the form stays.
    bool SetTableMode(bool on, bool reposition);
    bool CreateTable(bool showProgress);
    // The grid's rows: the address numbers in the current sort order.
    bool FillTableRows(bool showProgress);
    void DestroyTable();
    // Stores widened columns and headings into the layouts, after asking.
    void SaveTableLayout();

    // The duplicate search over the index of the duplicate definition.
    void OnFindDuplicates();
    bool ShowDuplicates(bool interactive);
    void OnSelectAllDuplicates();

    // Favourites of the records of a chosen range.
    void OnFavoritenHinzufuegen();
    // The form has a name field (roles 1 to 3) to label favourites with.
    bool HasNameField() const;

signals:
    // A record (or an empty form) is shown; side windows follow.
    void RecordShown();
    // Mode, state or flags changed; the commands' states follow.
    void StateChanged();

private:
    explicit FensterDoc(const QString& path);
    bool OnOpenDocument();
    // Selects the sort order of that name, else the first, else the order of numbers, and puts
    // it into pane 4.
    void SelectSortOrFirst(const QString& name);
    void OnFieldEdited(int index);
    // Typing into a quick-search field searches instead of changing the record.
    bool StartsTypedSearch(int index) const;
    // The mask locks the field's combo box, list or check box (read-only to this user).
    bool LockedByMask(int index) const;
    // The first edit of the record shown is refused (network, right, unreadable memo): said,
    // and what is typed further on the record is undone without a message.
    bool RefuseFirstEdit();
    // The change being typed into a record that went meanwhile becomes a new record.
    void KeepInputAsNewRecord();
    // New, Duplicate and Change: the right, and no editing on a network with optimised access.
    bool RefuseWithoutRight(Right right, const Text& message);
    // The record shown holds a memo text that could not be read: a change is refused, saying so
    // once for the record, or each time when the user asked for the change by itself (Ändern).
    bool RefusedForUnreadableMemo(bool asked = false);
    QString MemoPath() const;
    enum class Step
    {
        First,
        Previous,
        Next,
        Last,
    };
    void Move(Step step);
    void MoveInFoundSet(Step step);
    void EndMove();
    // A move that failed: the user is told why (for an index that waits for room, with the
    // refusal given), and the form shows the current record again.
    void ReportMoveFailed(const dbase::Error& error, const Text& refused);
    // Puts the table back on the record shown, after learning whether the file has become
    // empty meanwhile; false (after saying why, with the refusal given when the index waits for
    // room) when the command cannot go on.
    bool BackOnCurrentRecord(const Text& refused);
    // The file has become empty: says so and begins a new record.
    void BeginInEmptyFile();
    // Writes a pane of the status bar without making it the document's own text.
    void ShowPane(int pane, const QString& text);
    void InstallCommands();
    void AfterDelete();
    // Delete in table mode: every marked row's record, in one run under the table's lock.
    void DeleteMarkedRows();
    // The record buffer of a duplicate loses the notes, keywords and documents of its source
    // that the user's settings do not copy.
    void LeaveWhatADuplicateDoesNotTake();
    // For the message of a save that failed: the table, and that the input stays in the form.
    RecordWriteFailure InputKept() const;
    // What a new record would store as the form stands; nothing when the form cannot be stored.
    std::optional<dbase::RecordBuffer> NewRecordAsStored();
    // A new record that holds nothing but the form's defaults and presets.
    bool NewRecordUntouched();
    // A saved duplicate takes over the secondary addresses of its source, when the user wants.
    void CopySecondaryAddresses(int from, int to);
    void FormatField(int index);
    void SearchFromField(int index);
    void BeginTypedSearch(int index);
    void InstallTableCommands();
    void MissingTableLayout();
    // Tells what the index found damaged, once no run is under way.
    void TellIndexDamage();
    // A warning about the file's index (%1 in the text), naming the index file.
    void TellOfIndex(const Text& text);
    // For a file that could not be opened again: closes the window, which a run still going on
    // (reorganising is one) would refuse, as soon as that run has ended.
    void CloseOnceIdle();
    void ShowGrid(bool shown);

    QString m_path;
    std::unique_ptr<AdressTabelle> m_table;
    std::vector<MaskObject> m_mask;
    QPointer<FensterRahmen> m_frame;
    FensterView* m_view = nullptr;
    CommandTable m_commands;
    FensterRelation m_relation{*this};

    Mode m_mode = Mode::Browse;
    State m_state = State::None;
    CommandFlags m_flags;
    int m_currentNumber = 0;
    // The records the file held when the user was last told that it lost some at its end.
    std::optional<std::uint32_t> m_lossToldAt;
    int m_duplicateSource = 0;
    // A new record as it was begun, to tell whether the user gave it anything.
    std::optional<dbase::RecordBuffer> m_newRecordBegun;
    bool m_fillingForm = false;
    bool m_memoDamageTold = false; // a memo that could not be read was named to the user
    bool m_memoUnreadable = false; // the record shown holds such a memo
    bool m_saving = false;
    bool m_closing = false;
    bool m_typedSearch = false;
    // Pane 0 while a typed search goes on.
    QString m_typedSearchPrompt;
    FieldCompleter m_completer;
    bool m_completing = false;
    bool m_searching = false;
    bool m_secondary = false;
    bool m_filterOn = false;
    int m_foundPosition = 0;
    std::vector<std::uint32_t> m_found;
    FensterRelation::Search m_filterSearch;
    Suchbeschreibung m_description;
    // A keystroke on this record was refused; further ones are undone quietly until the
    // document shows another record.
    bool m_inputRefused = false;
    bool m_unlocked = false;
    bool m_tableMode = false;
    bool m_duplicatesMode = false;
    // What the index told of damage it found since the user was last told.
    std::optional<dbase::Error> m_indexDamage;
    FensterTabelle* m_grid = nullptr; // owned by the frame while shown; DestroyTable deletes it
    int m_pictureElement = -1;
    std::array<QString, 5> m_status;
    // The record as the form showed it: a change is saved over it only while it is stored so.
    Datensatzstand m_shown;
    std::vector<RecordPart*> m_parts;
};
