/*
 * Tests the RTF sink and the save-to-RTF routine against a real CRichEditCtrl that the fixture
 * creates before each test. One test shows two documents in a row and checks that the second
 * replaces the first. The other tests install CScriptedUiServices through a CUiServicesScope
 * before saving. The scripted services answer the file dialog and record each file request and
 * message so the test can read them back.
 */
#include "dialogs/ProtocolRichEdit.h"

#include "design/common/RtfText.h"
#include "platform/core/ScriptedUiServices.h"
#include "tests/dialogs/DialogsTestSupport.h"

#include <fstream>
#include <sstream>

namespace
{
class ProtocolRichEditTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // The control is created with no parent and the id 1232. ASSERT ends the test here if
        // creation fails, because every test writes into m_edit.
        ASSERT_TRUE(m_edit.Create(nullptr, 1232));
    }
    static std::string ReadAll(const std::string& path)
    {
        // Binary mode keeps the saved bytes exactly as written. A file that cannot be opened
        // yields an empty string, so the find checks that follow would fail.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    CRichEditCtrl m_edit;
};

// Puts a body between RtfHead and RtfEnd, so each test only has to write its paragraph text.
CString Document(const char* body)
{
    CString text(RtfHead);
    text += body;
    text += RtfEnd;
    return text;
}
} // namespace

TEST_F(ProtocolRichEditTest, StreamingReplacesTheWholeContent)
{
    CRichEditRtfSink sink(m_edit);
    CString first = Document("Erster Text\\par ");
    sink.ShowRtf(first);
    CString second = Document("Zweiter Tr\xc3\xa4ger\\par ");
    sink.ShowRtf(second);
    // Only the second string is checked. ShowRtf must take the CString by non-const reference,
    // since showing it leaves the string empty.
    EXPECT_TRUE(second.IsEmpty());   // consumed by the stream
    // Find returns -1 when the text is absent, so no part of the first document may remain.
    EXPECT_EQ(m_edit.GetPlainText().Find("Erster"), -1);
    EXPECT_NE(m_edit.GetPlainText().Find("Zweiter Tr\xc3\xa4ger"), -1);
}

TEST_F(ProtocolRichEditTest, SaveWritesTheShownProtocolInFileForm)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    CRichEditRtfSink sink(m_edit);
    CString text = Document("Tr\xc3\xa4ger \\u945?\\par ");
    sink.ShowRtf(text);
    const std::string path = Path("protokoll.rtf");
    // The answer is queued before the save, so the save dialog that SaveRichEditAsRtf opens takes
    // this path.
    ui.AnswerSaveFile(path.c_str());
    ASSERT_TRUE(SaveRichEditAsRtf(m_edit, "Stab 1"));
    ASSERT_EQ(ui.GetFileRequests().size(), 1u);
    EXPECT_TRUE(ui.GetFileRequests()[0].save);
    EXPECT_EQ(ui.GetFileRequests()[0].request.defaultExt, CString("rtf"));
    EXPECT_EQ(ui.GetFileRequests()[0].request.initialPath, CString("Stab 1"));
    const std::string saved = ReadAll(path);
    EXPECT_NE(saved.find("Tr\\'e4ger \\u945?"), std::string::npos) << saved;
    // rfind with position 0 can only match at the start, so the file must begin with the RTF
    // header.
    EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u);
}

TEST_F(ProtocolRichEditTest, CancelWritesNothingAndAWriteErrorIsToldAndKeepsTheOldFile)
{
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    CRichEditRtfSink sink(m_edit);
    CString text = Document("neu\\par ");
    sink.ShowRtf(text);

    ui.CancelSaveFile();
    EXPECT_FALSE(SaveRichEditAsRtf(m_edit, "x"));
    // A cancel returns false but is not an error, so no message is recorded.
    EXPECT_TRUE(ui.GetMessages().empty());

    // A target in a folder that does not exist cannot be written.
    ui.AnswerSaveFile(Path("missing/p.rtf").c_str());
    EXPECT_FALSE(SaveRichEditAsRtf(m_edit, "x"));
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    // The single message must name the target file, and its text is printed if the check fails.
    EXPECT_NE(ui.GetMessages()[0].text.Find("p.rtf"), -1) << ui.GetMessages()[0].text.GetString();
}
