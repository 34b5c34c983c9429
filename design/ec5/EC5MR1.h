#pragma once
// The Eurocode 5 design result of one member (see IQEC5MR1) and the set of
// them that a load case or group owns, one entry per member.
//
// Each record update keeps the worse record and lets it compete for the
// governing check:
//  - shear, normal stress and the net-section records: a record is replaced
//    by one of equal or larger utilisation (the later of two equal records
//    stays); the governing check moves only on a strictly larger value, so
//    across checks the one offered first keeps its place on a tie;
//  - buckling: replaced on a strictly larger utilisation; governs as
//    kEC5CheckBucklingY under (6.23), kEC5CheckBucklingZ under (6.24);
//  - lateral-torsional buckling: replaced when its larger sum is strictly
//    larger than the stored larger sum; then the second sum and after it the
//    first compete as kEC5CheckLTB;
//  - serviceability: the two utilisations compete as kEC5CheckSls.

#include <memory>
#include <vector>

#include "design/ec5/IQEC5MR1.h"

class CArchive;

class CEC5MR1 : public virtual IQEC5MR1
{
public:
    // Status 2 (not designed) and a fresh stamp, so the first request designs.
    CEC5MR1() = default;

    int GetStatus() const override { return m_status; }
    const CVTimeStamp& GetStamp() const override { return m_stamp; }
    double GetMaxUtilisation() const override { return m_maxUtilisation; }
    int GetGoverningCheck() const override { return m_governingCheck; }
    CString GetGoverningCheckCode() const override { return CString(EC5CheckCode(m_governingCheck)); }
    CString GetGoverningCheckName() const override { return CString(EC5CheckName(m_governingCheck)); }
    bool IsFulfilled() const override;

    const SEC5NormalRecord& GetNormalRecord() const override { return m_normal; }
    const SEC5ShearRecord& GetShearRecord() const override { return m_shear; }
    const SEC5NormalRecord& GetNetStartRecord() const override { return m_netStart; }
    const SEC5NormalRecord& GetNetEndRecord() const override { return m_netEnd; }
    const SEC5ShearRecord& GetNetShearStartRecord() const override { return m_netShearStart; }
    const SEC5ShearRecord& GetNetShearEndRecord() const override { return m_netShearEnd; }
    const SEC5BucklingRecord& GetBucklingRecord() const override { return m_buckling; }
    const SEC5LTBRecord& GetLTBRecord() const override { return m_ltb; }
    const SEC5SlsRecord& GetSlsRecord() const override { return m_sls; }
    double GetLTBUtilisation() const override { return m_ltb.Utilisation(); }

    int GetMessageCount() const override { return static_cast<int>(m_messages.size()); }
    std::uint32_t GetMessage(int i) const override { return m_messages.at(static_cast<size_t>(i)); }

    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }
    void SetStatus(const int& status) { m_status = status; }
    // Every record to its reset state, the governing check to none and its
    // utilisation to 0, no messages; status and stamp stay.
    void Reset();

    void UpdateShear(const SEC5ShearRecord& record);
    void UpdateNormal(const SEC5NormalRecord& record);
    void UpdateNetShearStart(const SEC5ShearRecord& record);
    void UpdateNetShearEnd(const SEC5ShearRecord& record);
    void UpdateNetStart(const SEC5NormalRecord& record);
    void UpdateNetEnd(const SEC5NormalRecord& record);
    void UpdateBuckling(const SEC5BucklingRecord& record);
    void UpdateLTB(const SEC5LTBRecord& record);
    // Serviceability: plain stores, except the two utilisations, which
    // compete for the governing check.
    SEC5SlsRecord& Sls() { return m_sls; }
    void SetInstUtilisation(double u);
    void SetNetFinUtilisation(double u);

    // The message list in its file form: a 32-bit count, then the codes.
    void WriteMessages(CArchive& ar) const;
    void ReadMessages(CArchive& ar);

private:
    void Compete(double u, int check);

    int m_status = kEC5NotDesigned;
    CVTimeStamp m_stamp;
    std::vector<std::uint32_t> m_messages;
    int m_governingCheck = kEC5CheckNone;
    double m_maxUtilisation = 0.0;
    SEC5NormalRecord m_normal, m_netStart, m_netEnd;
    SEC5ShearRecord m_shear, m_netShearStart, m_netShearEnd;
    SEC5BucklingRecord m_buckling;
    SEC5LTBRecord m_ltb;
    SEC5SlsRecord m_sls;
};

class CEC5R1 : public virtual IQEC5R1
{
public:
    CEC5R1() = default;
    CEC5R1(const CEC5R1&) = delete;
    CEC5R1& operator=(const CEC5R1&) = delete;

    std::uint32_t GetHeaderWord() const override { return m_headerWord; }
    void SetHeaderWord(std::uint32_t word) { m_headerWord = word; }
    int GetSize() const override { return static_cast<int>(m_results.size()); }
    // Entry i, created first when empty; throws std::out_of_range for an
    // index outside the set.
    CEC5MR1* GetMemberResult(int i);
    void RemoveAll() { m_results.clear(); }
    // Empties the set, then holds n empty entries.
    void SetSize(int n);
    const CVTimeStamp& GetStamp() const { return m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

private:
    std::uint32_t m_headerWord = 0;
    CVTimeStamp m_stamp;
    std::vector<std::unique_ptr<CEC5MR1>> m_results;
};
