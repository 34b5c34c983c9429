/*
 * Builds the message-box text for an exception that escaped the application's dispatch. Reason
 * rethrows the stored exception to learn its type and picks a text for it, and CommandFailureText
 * puts that text into the loaded frame string. InstallCommandFailureText registers
 * CommandFailureText with SetEscapedExceptionText.
 */
#include "app/CommandFailure.h"

#include "database/TkDatabaseExc.h"
#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"
#include "numerics/Matrix.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/Exception.h"
#include "platform/ui/Application.h"

namespace
{
constexpr UINT IDS_COMMAND_FAILED = 3463;
constexpr UINT IDS_COMMAND_FAILED_MEMBER = 3464;
constexpr UINT IDS_COMMAND_FAILED_NUMERICS = 3465;
constexpr UINT IDS_COMMAND_FAILED_UNKNOWN = 3466;

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// The exception's own text, without the frame.
CString Reason(const std::exception_ptr& e)
{
    // Rethrowing is the only way to test the type held by an exception_ptr. The first matching
    // handler wins, so the order of the catches decides the text when types are related.
    try
    {
        std::rethrow_exception(e);
    }
    catch (const CTKInvalidExc&)
    {
        return Loaded(IDS_COMMAND_FAILED_MEMBER);
    }
    catch (const CTKSplitMemberExc&)
    {
        return Loaded(IDS_COMMAND_FAILED_NUMERICS);
    }
    catch (const CMatExc&)
    {
        return Loaded(IDS_COMMAND_FAILED_NUMERICS);
    }
    catch (const CTKKinKetteExc&)
    {
        return Loaded(IDS_COMMAND_FAILED_NUMERICS);
    }
    catch (const CTkDatabaseExc& x)
    {
        CString text = x.GetErrorMessage();
        // Trailing white space of the database message would otherwise end up inside the frame.
        text.TrimRight();
        return text;
    }
    catch (const CException& x)
    {
        return CString(x.GetErrorMessage());
    }
    catch (const std::exception& x)
    {
        return CString(x.what());
    }
    catch (...)
    {
    }
    // Reached only through catch (...), for a type none of the handlers above names.
    return Loaded(IDS_COMMAND_FAILED_UNKNOWN);
}
} // namespace

CString CommandFailureText(const std::exception_ptr& e)
{
    const CString reason = Reason(e);
    CString frame;
    // Without the language's strings the reason stands alone.
    if (!frame.LoadString(IDS_COMMAND_FAILED))
        return reason.IsEmpty() ? DefaultEscapedExceptionText(e) : reason;
    CString text;
    // The frame is a format string that takes the reason as its one argument.
    text.Format(frame.GetString(), reason.GetString());
    return text;
}

void InstallCommandFailureText()
{
    SetEscapedExceptionText(&CommandFailureText);
}
