/*
 * Wraps SQLite as a small table cursor. CDbConnection owns the handle, records each failure and
 * throws it as a CDbError. CStatement prepares, binds and steps one statement for the span of a
 * call. CRecordset walks one table by rowid in the order of a chosen index. The recordset keeps no
 * statement open between calls: it holds only the current rowid and re-reads fields on demand, so
 * each call sees the table as it is now. MoveNext follows a keyset of rowids in index order, which
 * SetIndex, Requery and AddNew invalidate. The connection must be open when a recordset is opened,
 * and must outlive it.
 */
#include "database/Recordset.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A prepared statement, finalised when it goes away.
class CStatement
{
public:
    // A failed prepare throws from Fail, so the destructor runs only for statements that were
    // constructed.
    CStatement(CDbConnection& connection, const std::string& sql) : m_connection(connection)
    {
        const int rc = sqlite3_prepare_v2(connection.Handle(), sql.c_str(), -1, &m_pStmt, nullptr);
        if (rc != SQLITE_OK)
            connection.Fail(rc);
    }
    ~CStatement() { sqlite3_finalize(m_pStmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    // Indexes are 1-based. Text is bound with its byte length, so embedded zero bytes are kept,
    // and SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not outlive the
    // call.
    void Bind(int index, const CDbValue& value)
    {
        int rc = SQLITE_OK;
        const auto& v = value.Get();
        if (std::holds_alternative<std::monostate>(v))
            rc = sqlite3_bind_null(m_pStmt, index);
        else if (const auto* i = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(m_pStmt, index, *i);
        else if (const auto* d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(m_pStmt, index, *d);
        else
        {
            const std::string& s = std::get<std::string>(v);
            rc = sqlite3_bind_text(m_pStmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            m_connection.Fail(rc);
    }
    // True while a row is delivered.
    bool Step()
    {
        // Any result other than a row or done throws through the connection, so false always means
        // the statement finished.
        const int rc = sqlite3_step(m_pStmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        m_connection.Fail(rc);
    }
    CDbValue Column(int index) const
    {
        // Maps each SQLite storage class to the matching CDbValue alternative; a blob comes back
        // as text holding the same bytes.
        switch (sqlite3_column_type(m_pStmt, index))
        {
        case SQLITE_INTEGER:
            return CDbValue(static_cast<std::int64_t>(sqlite3_column_int64(m_pStmt, index)));
        case SQLITE_FLOAT:
            return CDbValue(sqlite3_column_double(m_pStmt, index));
        case SQLITE_TEXT:
            return CDbValue(std::string(reinterpret_cast<const char*>(sqlite3_column_text(m_pStmt, index)),
                                        static_cast<size_t>(sqlite3_column_bytes(m_pStmt, index))));
        case SQLITE_NULL:
            return CDbValue();
        default: // blobs are not part of the schema
            return CDbValue(std::string(static_cast<const char*>(sqlite3_column_blob(m_pStmt, index)),
                                        static_cast<size_t>(sqlite3_column_bytes(m_pStmt, index))));
        }
    }
    // No type check; used here only for rowids and count(*).
    std::int64_t ColumnInt64(int index) const { return sqlite3_column_int64(m_pStmt, index); }
    void Reset()
    {
        // Lets the same statement be bound and stepped again, as MoveNext does for each keyset
        // entry.
        sqlite3_reset(m_pStmt);
        sqlite3_clear_bindings(m_pStmt);
    }

private:
    CDbConnection& m_connection;
    sqlite3_stmt* m_pStmt = nullptr;
};

// Double quotes make the name an SQL identifier. Every name that reaches this has passed
// CheckIdentifier, so it holds no quote to escape.
std::string Quote(const std::string& identifier) { return "\"" + identifier + "\""; }
} // namespace

// --- CDbValue -----------------------------------------------------------------

std::int32_t CDbValue::AsInt32() const
{
    // Range-checked, not truncated: 3000000000 throws SQLITE_RANGE.
    if (const auto* i = std::get_if<std::int64_t>(&m_v))
    {
        if (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
            throw CDbError(SQLITE_RANGE, "value out of the range of a 32-bit integer");
        return static_cast<std::int32_t>(*i);
    }
    if (const auto* d = std::get_if<double>(&m_v))
    {
        // The negated test also rejects NaN, which fails both comparisons. The range is checked
        // before rounding, so 2147483647.4 passes and rounds to 2147483647, while 2147483647.6
        // throws.
        if (!(*d >= std::numeric_limits<std::int32_t>::min() && *d <= std::numeric_limits<std::int32_t>::max()))
            throw CDbError(SQLITE_RANGE, "value out of the range of a 32-bit integer");
        return static_cast<std::int32_t>(std::lround(*d));
    }
    if (IsNull())
        throw CDbError(SQLITE_MISMATCH, "NULL value where an integer is required");
    const std::string& s = std::get<std::string>(m_v);
    // errno is cleared so that an overflow of strtoll is not confused with an earlier error. Empty
    // text, trailing characters ("1.5", "12x") and values outside 32 bits throw SQLITE_MISMATCH,
    // while leading blanks are skipped by strtoll.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw CDbError(SQLITE_MISMATCH, "text \"" + s + "\" where an integer is required");
    return static_cast<std::int32_t>(v);
}

double CDbValue::AsDouble() const
{
    // Unlike AsInt32, text is never parsed here, so "1.5" throws.
    if (const auto* d = std::get_if<double>(&m_v))
        return *d;
    if (const auto* i = std::get_if<std::int64_t>(&m_v))
        return static_cast<double>(*i);
    if (IsNull())
        throw CDbError(SQLITE_MISMATCH, "NULL value where a number is required");
    throw CDbError(SQLITE_MISMATCH, "text \"" + std::get<std::string>(m_v) + "\" where a number is required");
}

std::string CDbValue::AsString() const
{
    if (const auto* s = std::get_if<std::string>(&m_v))
        return *s;
    if (const auto* i = std::get_if<std::int64_t>(&m_v))
        return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&m_v))
    {
        // At most 15 significant digits: 0.1 gives "0.1" and 1e20 gives "1e+20".
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    // Only NULL gets this far.
    throw CDbError(SQLITE_MISMATCH, "NULL value where a text is required");
}

// --- CDbError -----------------------------------------------------------------

CDbError::CDbError(int code, std::string description)
    : std::runtime_error(description), m_nCode(code), m_strDescription(std::move(description))
{
}

// The generic text for the code, not the description stored with it.
std::string CDbError::GetErrorMessage() const { return sqlite3_errstr(m_nCode); }

// --- CDbConnection ------------------------------------------------------------

CDbConnection::~CDbConnection() { Close(); }

void CDbConnection::Open(const std::string& path)
{
    // Any earlier database is closed first, rolling back an open transaction.
    Close();
    m_errors.clear();
    // A file the user may not write, or marked read-only, or in a folder where
    // SQLite cannot keep its journal, is opened for reading only, so that no
    // write can reach it even where the system would permit one.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    struct stat st{};
    // Read-only when this process cannot write the file, cannot write its folder ("." for a bare
    // name), or the file has no write bit at all. A missing file also fails access, and without
    // SQLITE_OPEN_CREATE the open then fails instead of creating it.
    const bool readOnly = access(path.c_str(), W_OK) != 0 || access(folder.empty() ? "." : folder.c_str(), W_OK) != 0 ||
                          (stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0);
    sqlite3* db = nullptr;
    // Never create a file: a path that names nothing is an error.
    const int rc = sqlite3_open_v2(path.c_str(), &db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
    {
        // The handle's own message is preferred when one exists. The handle is closed either way,
        // since SQLite can return one even when the open fails.
        const std::string description = (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) + std::string(" (") + path + ")";
        sqlite3_close(db);
        m_errors.push_back({rc, description});
        throw CDbError(rc, description);
    }
    // Set only after a successful open, so a failed Open leaves the connection closed.
    m_pDb = db;
    m_strPath = path;
    m_bReadOnly = readOnly;
    // Other database objects of the program may hold the file for a moment.
    sqlite3_busy_timeout(m_pDb, 5000);
}

void CDbConnection::Close()
{
    if (m_pDb)
    {
        // An open transaction is rolled back, so its changes are not kept.
        RollbackTransaction();
        sqlite3_close_v2(m_pDb);
        m_pDb = nullptr;
    }
    m_strPath.clear();
}

// Also true when closed, and when SQLite opened the main database read-only regardless of the
// flags asked for.
bool CDbConnection::IsReadOnly() const { return !m_pDb || m_bReadOnly || sqlite3_db_readonly(m_pDb, "main") == 1; }

std::string CDbConnection::GetConnectionString() const { return m_pDb ? "Data Source=" + m_strPath : std::string(); }

sqlite3* CDbConnection::Handle() const
{
    if (!m_pDb)
        throw CDbError(SQLITE_MISUSE, "the connection is not open");
    return m_pDb;
}

void CDbConnection::Fail(int code)
{
    // Masking to the primary code catches every extended SQLITE_READONLY variant, which gets the
    // file's path appended.
    std::string description = m_pDb ? sqlite3_errmsg(m_pDb) : sqlite3_errstr(code);
    if ((code & 0xFF) == SQLITE_READONLY)
        description += " (the database file " + m_strPath + " cannot be written)";
    Fail(code, description);
}

void CDbConnection::Fail(int code, const std::string& description)
{
    // Only the latest error is kept. Fail always throws, so callers may treat it as not returning.
    m_errors.clear();
    m_errors.push_back({code, description});
    throw CDbError(code, description);
}

void CDbConnection::Execute(const std::string& sql, const std::vector<CDbValue>& parameters)
{
    // Parameters bind to ?1, ?2, … in order. Stepping runs until done, so any rows a query yields
    // are read and dropped.
    CStatement statement(*this, sql);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.Bind(static_cast<int>(i + 1), parameters[i]);
    while (statement.Step())
    {
    }
}

// IMMEDIATE takes the write lock at once, so a conflict shows here, after the busy timeout, and
// not at the first write.
void CDbConnection::BeginTransaction() { Execute("BEGIN IMMEDIATE"); }

void CDbConnection::CommitTransaction() { Execute("COMMIT"); }

void CDbConnection::RollbackTransaction() noexcept
{
    // Autocommit is off only inside a transaction. Errors are ignored because this runs from Close
    // and the destructor and may not throw.
    if (m_pDb && !sqlite3_get_autocommit(m_pDb))
        sqlite3_exec(m_pDb, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool CDbConnection::InTransaction() const { return m_pDb && !sqlite3_get_autocommit(m_pDb); }

// --- CRecordset ---------------------------------------------------------------

CRecordset::CRecordset(CDbConnection& connection, std::string table, std::vector<SDbIndex> indexes)
    : m_connection(connection), m_strTable(std::move(table)), m_indexes(std::move(indexes))
{
    // Checked once here because these names are later spliced into SQL text. The first index is
    // current until SetIndex.
    CheckIdentifier(m_strTable);
    for (const SDbIndex& index : m_indexes)
        for (const std::string& column : index.columns)
            CheckIdentifier(column);
    if (!m_indexes.empty())
        m_strIndex = m_indexes.front().strName;
}

CRecordset::~CRecordset() = default;

void CRecordset::CheckIdentifier(const std::string& name)
{
    // Program constants only; anything else is a programming error.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            throw std::logic_error("not a plain identifier: " + name);
    // Reached only after every character passed, since an empty name passes the loop.
    if (name.empty())
        throw std::logic_error("empty identifier");
}

void CRecordset::Open()
{
    {
        // The name is bound, not spliced. A missing table throws before m_bOpen is set, so the
        // recordset stays closed.
        CStatement check(m_connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
        check.Bind(1, CDbValue(m_strTable));
        if (!check.Step() || check.ColumnInt64(0) == 0)
            m_connection.Fail(SQLITE_ERROR, "no such table: " + m_strTable);
    }
    m_bOpen = true;
    m_bDeleted = false;
    m_bKeysetValid = false;
    // Opens on the first row in index order, or with BOF and EOF both set when the table is empty.
    SetFirstOrLast(false);
}

void CRecordset::Close()
{
    // Closing a closed recordset throws.
    CheckOpen();
    m_bOpen = false;
    m_bEOF = m_bBOF = true;
    m_bKeysetValid = false;
    m_keyset.clear();
    m_keysetPos.clear();
}

void CRecordset::CheckOpen() const
{
    if (!m_bOpen)
        throw CDbError(SQLITE_MISUSE, "operation is not allowed when the recordset of " + m_strTable + " is closed");
}

void CRecordset::CheckRow() const
{
    CheckOpen();
    // There is no current row before the first row, after the last, or after Delete until the next
    // move.
    if (m_bEOF || m_bBOF)
        throw CDbError(SQLITE_NOTFOUND, "either BOF or EOF is true in " + m_strTable + ": no current row");
    if (m_bDeleted)
        throw CDbError(SQLITE_NOTFOUND, "the current row of " + m_strTable + " has been deleted");
}

const SDbIndex& CRecordset::CurrentIndex() const
{
    for (const SDbIndex& index : m_indexes)
        if (index.strName == m_strIndex)
            return index;
    throw CDbError(SQLITE_ERROR, "no index on " + m_strTable);
}

// rowid closes every order, so rows with equal index keys still keep one fixed order for the
// keyset, Seek and MoveNext.
std::string CRecordset::OrderBy() const
{
    std::string order;
    for (const std::string& column : CurrentIndex().columns)
        order += Quote(column) + ", ";
    return order + "rowid";
}

void CRecordset::SetIndex(const std::string& name)
{
    CheckOpen();
    for (const SDbIndex& index : m_indexes)
        if (index.strName == name)
        {
            // The keyset survives when the index is unchanged, and the current row stays put
            // either way.
            if (m_strIndex != name)
            {
                m_strIndex = name;
                m_bKeysetValid = false;
            }
            return;
        }
    m_connection.Fail(SQLITE_ERROR, "no index \"" + name + "\" on " + m_strTable);
}

void CRecordset::SetFirstOrLast(bool last)
{
    // The same terms as OrderBy, all descending for MoveLast, so LIMIT 1 yields the last row.
    std::string order;
    for (const std::string& column : CurrentIndex().columns)
        order += Quote(column) + (last ? " DESC, " : ", ");
    order += last ? "rowid DESC" : "rowid";
    CStatement statement(m_connection, "SELECT rowid FROM " + Quote(m_strTable) + " ORDER BY " + order + " LIMIT 1");
    m_bDeleted = false;
    if (statement.Step())
    {
        m_nRowId = statement.ColumnInt64(0);
        m_bEOF = m_bBOF = false;
    }
    else
        m_bEOF = m_bBOF = true;
}

void CRecordset::Seek(const std::vector<CDbValue>& key)
{
    CheckOpen();
    const SDbIndex& index = CurrentIndex();
    // A key may cover a prefix of the index columns. With index (a, b), {x} finds the first row
    // with a = x, ordered by b and then rowid.
    if (key.empty() || key.size() > index.columns.size())
        m_connection.Fail(SQLITE_RANGE, "wrong number of key values for the index of " + m_strTable);
    std::string where;
    for (size_t i = 0; i < key.size(); ++i)
        where += (i ? " AND " : "") + Quote(index.columns[i]) + " = ?" + std::to_string(i + 1);
    CStatement statement(m_connection,
                         "SELECT rowid FROM " + Quote(m_strTable) + " WHERE " + where + " ORDER BY " + OrderBy() + " LIMIT 1");
    for (size_t i = 0; i < key.size(); ++i)
        statement.Bind(static_cast<int>(i + 1), key[i]);
    m_bDeleted = false;
    // BOF is cleared even when nothing matches, leaving only EOF set, as after MoveNext past the
    // end.
    m_bBOF = false;
    if (statement.Step())
    {
        m_nRowId = statement.ColumnInt64(0);
        m_bEOF = false;
    }
    else
        m_bEOF = true;
}

void CRecordset::MoveFirst()
{
    CheckOpen();
    SetFirstOrLast(false);
}

void CRecordset::MoveLast()
{
    CheckOpen();
    SetFirstOrLast(true);
}

void CRecordset::Requery()
{
    CheckOpen();
    m_bKeysetValid = false;
    SetFirstOrLast(false);
}

void CRecordset::BuildKeyset()
{
    m_keyset.clear();
    m_keysetPos.clear();
    // All rowids in index order, with each rowid mapped to its position for the lookup in
    // MoveNext.
    CStatement statement(m_connection, "SELECT rowid FROM " + Quote(m_strTable) + " ORDER BY " + OrderBy());
    while (statement.Step())
    {
        m_keysetPos[statement.ColumnInt64(0)] = m_keyset.size();
        m_keyset.push_back(statement.ColumnInt64(0));
    }
    m_bKeysetValid = true;
}

void CRecordset::MoveNext()
{
    CheckOpen();
    // Moving on from EOF throws.
    if (m_bEOF)
        m_connection.Fail(SQLITE_NOTFOUND, "the cursor of " + m_strTable + " is at end of file");
    // Rebuilt when invalid, or when the current rowid is missing from it, as a row added since the
    // last build can be.
    if (!m_bKeysetValid || m_keysetPos.find(m_nRowId) == m_keysetPos.end())
        BuildKeyset();
    const auto it = m_keysetPos.find(m_nRowId);
    // While the keyset is valid, a deleted current row keeps its position and the walk continues
    // after it. After a rebuild that row is absent, so pos starts at the end and the move ends at
    // EOF.
    size_t pos = it == m_keysetPos.end() ? m_keyset.size() : it->second + 1;
    // Rows deleted since the walk began are passed over.
    CStatement exists(m_connection, "SELECT 1 FROM " + Quote(m_strTable) + " WHERE rowid = ?1");
    for (; pos < m_keyset.size(); ++pos)
    {
        // One lookup per entry, until a row that still exists is found.
        exists.Bind(1, CDbValue(m_keyset[pos]));
        const bool found = exists.Step();
        exists.Reset();
        if (found)
            break;
    }
    m_bDeleted = false;
    m_bBOF = false;
    if (pos < m_keyset.size())
    {
        m_nRowId = m_keyset[pos];
        m_bEOF = false;
    }
    else
        m_bEOF = true;
}

bool CRecordset::IsEOF() const
{
    CheckOpen();
    return m_bEOF;
}

bool CRecordset::IsBOF() const
{
    CheckOpen();
    return m_bBOF;
}

CDbValue CRecordset::GetField(const std::string& column) const
{
    // Read from the database on every call, so updates are seen at once. A row deleted by another
    // writer throws SQLITE_NOTFOUND.
    CheckRow();
    CheckIdentifier(column);
    CStatement statement(m_connection, "SELECT " + Quote(column) + " FROM " + Quote(m_strTable) + " WHERE rowid = ?1");
    statement.Bind(1, CDbValue(m_nRowId));
    if (!statement.Step())
        throw CDbError(SQLITE_NOTFOUND, "the current row of " + m_strTable + " no longer exists");
    return statement.Column(0);
}

void CRecordset::SetField(const std::string& column, const CDbValue& value)
{
    CheckRow();
    CheckIdentifier(column);
    CStatement statement(m_connection, "UPDATE " + Quote(m_strTable) + " SET " + Quote(column) + " = ?1 WHERE rowid = ?2");
    statement.Bind(1, value);
    statement.Bind(2, CDbValue(m_nRowId));
    // Stepped once; an update that matches no row raises nothing.
    statement.Step();
}

void CRecordset::AddNew(const std::vector<std::pair<std::string, CDbValue>>& fields)
{
    CheckOpen();
    std::string columns, params;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        CheckIdentifier(fields[i].first);
        columns += (i ? ", " : "") + Quote(fields[i].first);
        params += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    CStatement statement(m_connection, "INSERT INTO " + Quote(m_strTable) + " (" + columns + ") VALUES (" + params + ")");
    for (size_t i = 0; i < fields.size(); ++i)
        statement.Bind(static_cast<int>(i + 1), fields[i].second);
    statement.Step();
    // The new row becomes current, and the keyset is dropped because the row is not in it.
    m_nRowId = sqlite3_last_insert_rowid(m_connection.Handle());
    m_bEOF = m_bBOF = m_bDeleted = false;
    m_bKeysetValid = false;
}

void CRecordset::Delete()
{
    CheckRow();
    CStatement statement(m_connection, "DELETE FROM " + Quote(m_strTable) + " WHERE rowid = ?1");
    statement.Bind(1, CDbValue(m_nRowId));
    statement.Step();
    // The row stays as the position but is marked deleted, so field access throws until a move,
    // and MoveNext continues after it.
    m_bDeleted = true;
}
