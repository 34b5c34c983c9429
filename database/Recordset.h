#pragma once
// A thin keyed-cursor layer over SQLite, shaped like the table-direct
// recordsets the database code was written against: a connection to one
// file, and per table a cursor with a current row, a chosen index, a seek for
// the first row equal to a key, move-first/move-next in index order, the
// end-of-file and begin-of-file flags, a re-query that puts the cursor on the
// first row, and writes of single rows.
//
// Every statement is program text with bound parameters: table, column and
// index names come from the program's own table descriptions, never from
// outside input, and every value goes in as a parameter.
//
// A failure of the storage engine (missing table, file that is no database,
// write to a read-only file, a NULL read as a number, a cursor at end of
// file) raises CDbError, which carries an error code, its meaning, a source
// and a description; the connection keeps it in its error list for reports.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A column value: NULL, integer, double or text.
class CDbValue
{
public:
    CDbValue() = default;
    CDbValue(int v) : m_v(static_cast<std::int64_t>(v)) {}
    CDbValue(std::int64_t v) : m_v(v) {}
    CDbValue(double v) : m_v(v) {}
    CDbValue(const char* v) : m_v(std::string(v ? v : "")) {}
    CDbValue(std::string v) : m_v(std::move(v)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool IsText() const { return std::holds_alternative<std::string>(m_v); }
    // Conversions as the column is read; a NULL or a text that is no number
    // raises CDbError.
    std::int32_t AsInt32() const;
    double AsDouble() const;
    std::string AsString() const;

    const std::variant<std::monostate, std::int64_t, double, std::string>& Get() const { return m_v; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> m_v;
};

// An error of the storage engine: SQLite's result code, the text for the
// code and SQLite's description of this failure.
class CDbError : public std::runtime_error
{
public:
    CDbError(int code, std::string description);
    int GetCode() const { return m_nCode; }
    // The engine's text for the code ("attempt to write a readonly database").
    std::string GetErrorMessage() const;
    std::string GetSource() const { return "SQLite"; }
    const std::string& GetDescription() const { return m_strDescription; }

private:
    int m_nCode;
    std::string m_strDescription;
};

// One entry of a connection's error list.
struct SDbProviderError
{
    int nNumber = 0;
    std::string strDescription;
};

// A connection to one existing database file.
class CDbConnection
{
public:
    CDbConnection() = default;
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens an existing file, for writing where the file allows it and for
    // reading otherwise (no write permission, no write bit set, or a folder
    // that cannot be written); never creates one. Raises CDbError when the
    // file cannot be opened.
    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_pDb != nullptr; }
    // True when the file was opened for reading only.
    bool IsReadOnly() const;
    const std::string& GetPath() const { return m_strPath; }
    // "Data Source=<path>"; empty when not open.
    std::string GetConnectionString() const;

    // Runs one statement of program text, its values bound as parameters ?1, ?2, ...
    void Execute(const std::string& sql, const std::vector<CDbValue>& parameters = {});
    void BeginTransaction();
    void CommitTransaction();
    // Rolls back an open transaction; never throws.
    void RollbackTransaction() noexcept;
    bool InTransaction() const;

    const std::vector<SDbProviderError>& GetErrors() const { return m_errors; }

    // For the recordsets: prepared statements, raising CDbError on failure.
    sqlite3* Handle() const;
    [[noreturn]] void Fail(int code);
    [[noreturn]] void Fail(int code, const std::string& description);

private:
    sqlite3* m_pDb = nullptr;
    std::string m_strPath;
    bool m_bReadOnly = false;
    std::vector<SDbProviderError> m_errors;
};

// An index of a table: its name as the program knows it and its columns.
struct SDbIndex
{
    std::string strName;
    std::vector<std::string> columns;
};

// The keyed cursor over one table.
class CRecordset
{
public:
    CRecordset(CDbConnection& connection, std::string table, std::vector<SDbIndex> indexes);
    ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Opens the whole table (CDbError when the table does not exist); the
    // cursor stands on the first row in the order of the first index.
    void Open();
    void Close();
    bool IsOpen() const { return m_bOpen; }
    const std::string& GetTable() const { return m_strTable; }
    CDbConnection& GetActiveConnection() const { return m_connection; }

    // Index of the seeks and of the row order; CDbError for an unknown name.
    void SetIndex(const std::string& name);
    const std::string& GetIndex() const { return m_strIndex; }

    // Puts the cursor on the first row (in index order) whose leading index
    // columns equal the key, or at end of file when there is none.
    void Seek(const std::vector<CDbValue>& key);
    // The cursor on the first row; end and begin of file when the table is empty.
    void MoveFirst();
    void MoveLast();
    // The next row in index order; end of file after the last. CDbError at end of file.
    void MoveNext();
    // Re-reads the table and puts the cursor on its first row.
    void Requery();
    bool IsEOF() const;
    bool IsBOF() const;

    // A column of the current row; CDbError without a current row.
    CDbValue GetField(const std::string& column) const;
    // Writes a column of the current row at once.
    void SetField(const std::string& column, const CDbValue& value);
    // Adds a row with the given columns; the cursor then stands on it.
    void AddNew(const std::vector<std::pair<std::string, CDbValue>>& fields);
    // Deletes the current row; the cursor stays on the deleted place until it moves.
    void Delete();

private:
    const SDbIndex& CurrentIndex() const;
    std::string OrderBy() const;
    void CheckOpen() const;
    void CheckRow() const;
    void SetFirstOrLast(bool last);
    void BuildKeyset();
    static void CheckIdentifier(const std::string& name);

    CDbConnection& m_connection;
    std::string m_strTable;
    std::vector<SDbIndex> m_indexes;
    std::string m_strIndex;
    bool m_bOpen = false;
    bool m_bEOF = true;
    bool m_bBOF = true;
    bool m_bDeleted = false;
    std::int64_t m_nRowId = 0;
    // The order of the rows for walking, read when a walk needs it.
    std::vector<std::int64_t> m_keyset;
    std::unordered_map<std::int64_t, size_t> m_keysetPos;
    bool m_bKeysetValid = false;
};
