// Choices stored in the closing chain of the document file, damaged: a
// design superposition group that is not -1 and names no group, a service
// class and a member's design mode (minimum section class) outside 1 to 3.
// Each reads as none or the default, every other value of the chain is read
// as it was written, and the file opens. A valid document is written and
// one value of its chain patched.

#include "DocFileRecordsFixture.h"
#include "tests/document/DocTestFixture.h"

#include "loads/SPGroup.h"
#include "model/Member.h"
#include "model/Node.h"

#include <array>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace docfiletest;

namespace
{
// The chain of the document below, the last bytes of its file: block 1
// (frequent, characteristic, quasi-permanent, service class), block 2
// (characteristic without permanent actions), block 3 (ULS total, ULS EC5
// total), block 4 (mode and first option of each member), block 5 (second
// option of each member), the end.
const std::string kChain = Bytes()
                               .Bool(true).Int(1).Int(0).Int(-1).Int(2)
                               .Bool(true).Int(0)
                               .Bool(true).Int(1).Int(-1)
                               .Bool(true).Int(2).Bool(true).Int(3).Bool(false)
                               .Bool(true).Bool(false).Bool(true)
                               .Bool(false)
                               .Str();

// Where each value sits in the chain.
constexpr size_t kFrequent = 1, kCharacteristic = 5, kQuasiPermanent = 9, kServiceClass = 13;
constexpr size_t kNoPermanent = 18, kUlsTotal = 23, kUlsEC5Total = 27, kMode0 = 32, kMode1 = 37;

// The values as written, in the order of CSystem::GetStoredSPGroupChoices.
constexpr std::array<LONG, 6> kChoices = {0, 1, 0, -1, 1, -1};

class StoredChoicesTest : public doctest::DocTest
{
protected:
    // A new document with two members, two superposition groups of its own
    // besides the default ones, and the chain's values set.
    std::vector<BYTE> WriteDocument()
    {
        NoDatabase();
        CTKDoc doc;
        doc.OnNewDocument();
        CSystem& s = doc.GetSystem();
        while (s.GetSPGroupCount() > 0)
            s.RemoveSPGroup(0);
        s.AddSPGroup(new CSPGroup(&s, "A", 0));
        s.AddSPGroup(new CSPGroup(&s, "B", 1));
        s.AddNode(new CNode(&s, 0, "1", 0.0, 0.0));
        s.AddNode(new CNode(&s, 1, "2", 4.0, 0.0));
        s.AddNode(new CNode(&s, 2, "3", 8.0, 0.0));
        for (int i = 0; i < 2; ++i)
            s.AddMember(new CMember(&s, i, i == 0 ? "1" : "2", s.GetNodeAt(i), s.GetNodeAt(i + 1),
                                    s.GetCrossSectionAt(0), s.GetCrossSectionAt(0), s.GetMaterialAt(0), 1, 1.0,
                                    CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0));
        s.SetSLSCharacteristicNoPermSPG(kChoices[0]);
        s.SetSLSFrequentSPG(kChoices[1]);
        s.SetSLSCharacteristicSPG(kChoices[2]);
        s.SetSLSQuasiPermanentSPG(kChoices[3]);
        s.SetULSTotalSPG(kChoices[4]);
        s.SetULSEC5TotalSPG(kChoices[5]);
        s.SetServiceClass(2);
        CDesignMProp& d0 = s.GetMemberAt(0)->GetDesignMPropObj();
        d0.SetMode(2);
        d0.SetOption1(true);
        CDesignMProp& d1 = s.GetMemberAt(1)->GetDesignMPropObj();
        d1.SetMode(3);
        d1.SetOption2(true);
        doc.CheckpointUndo(TRUE);
        const std::string path = Path("good.tkf");
        doc.WriteFile(path.c_str());
        return ReadBytes(path);
    }
};
} // namespace

TEST_F(StoredChoicesTest, ValueOutOfRangeReadsAsNoneOrTheDefaultAndTheRestIsRead)
{
    const std::vector<BYTE> good = WriteDocument();
    ASSERT_GT(good.size(), kChain.size());
    const size_t chain = good.size() - kChain.size();
    ASSERT_EQ(std::string(good.begin() + static_cast<std::ptrdiff_t>(chain), good.end()), kChain);

    struct SCase
    {
        const char* what;
        size_t at;
        LONG stored;
        // What reads back: the six group choices, the service class, the modes.
        std::array<LONG, 6> choices;
        LONG serviceClass;
        std::array<int, 2> modes;
    };
    const auto choicesWith = [](size_t i, LONG v) {
        std::array<LONG, 6> c = kChoices;
        c[i] = v;
        return c;
    };
    const SCase cases[] = {
        {"as written", kFrequent, 1, kChoices, 2, {2, 3}},
        {"frequent beyond the groups", kFrequent, INT_MAX, choicesWith(1, -1), 2, {2, 3}},
        {"characteristic at the group count", kCharacteristic, 2, choicesWith(2, -1), 2, {2, 3}},
        {"quasi-permanent below -1", kQuasiPermanent, -2, choicesWith(3, -1), 2, {2, 3}},
        {"quasi-permanent a group", kQuasiPermanent, 1, choicesWith(3, 1), 2, {2, 3}},
        {"without permanent actions beyond", kNoPermanent, 99, choicesWith(0, -1), 2, {2, 3}},
        {"ULS total the least int", kUlsTotal, INT_MIN, choicesWith(4, -1), 2, {2, 3}},
        {"ULS EC5 total beyond", kUlsEC5Total, 7, choicesWith(5, -1), 2, {2, 3}},
        {"service class the largest int", kServiceClass, INT_MAX, kChoices, 1, {2, 3}},
        {"service class 0", kServiceClass, 0, kChoices, 1, {2, 3}},
        {"service class 4", kServiceClass, 4, kChoices, 1, {2, 3}},
        {"service class 3", kServiceClass, 3, kChoices, 3, {2, 3}},
        {"mode 0", kMode0, 0, kChoices, 2, {1, 3}},
        {"mode below 0", kMode0, -5, kChoices, 2, {1, 3}},
        {"mode 4", kMode1, 4, kChoices, 2, {2, 1}},
        {"mode the largest int", kMode1, INT_MAX, kChoices, 2, {2, 1}},
        {"mode 1", kMode1, 1, kChoices, 2, {2, 1}},
    };
    for (const SCase& c : cases)
    {
        std::vector<BYTE> damaged = good;
        const std::int32_t v = c.stored;
        std::memcpy(damaged.data() + chain + c.at, &v, sizeof v); // little-endian, as the archive
        const std::string path = Path("damaged.tkf");
        WriteBytes(path, damaged);
        CTKDoc doc;
        ASSERT_NO_THROW(doc.ReadFile(path.c_str())) << c.what;
        const CSystem& s = doc.GetSystem();
        EXPECT_EQ(s.GetStoredSPGroupChoices(), c.choices) << c.what;
        EXPECT_EQ(s.GetServiceClass(), c.serviceClass) << c.what;
        const CDesignMProp& d0 = s.GetMemberAt(0)->GetDesignMPropObj();
        const CDesignMProp& d1 = s.GetMemberAt(1)->GetDesignMPropObj();
        EXPECT_EQ(d0.GetMode(), c.modes[0]) << c.what;
        EXPECT_EQ(d1.GetMode(), c.modes[1]) << c.what;
        // What follows the damaged value is read as written.
        EXPECT_TRUE(d0.GetOption1()) << c.what;
        EXPECT_FALSE(d1.GetOption1()) << c.what;
        EXPECT_FALSE(d0.GetOption2()) << c.what;
        EXPECT_TRUE(d1.GetOption2()) << c.what;
    }
}
