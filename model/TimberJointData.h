#pragma once
// The input and result records of one dowel-type timber joint. Both are plain
// value holders: the setters store what they are given without any check,
// and the joint calculations report problems through the error code of the
// result record.
//
// Units: dowel diameter in mm; widths, heights, radii, plate dimensions,
// piece thicknesses, the joint length and dowel positions in cm; M in kNm,
// N and Q in kN; angles in rad; dowel loads in N; the stiffness of one dowel
// and the N and Q stiffness of the connection in kN/m, the M stiffness in
// kNm/rad.

#include "model/VTimeStamp.h"
#include "numerics/Matrix.h"
#include "platform/core/String.h"

#include <cmath>
#include <utility>

// Input of the joint calculation. The joint object fills the angles, sizes
// and materials from its members; the wizard fills the layout, the view the
// internal forces. The stamp is drawn when the record is made; the setters
// leave it alone.
class CTimberJointData
{
public:
    // Build-up of a member at the joint.
    static constexpr int kOnePiece = 0;
    static constexpr int kTwoPiece = 1;
    static constexpr int kThreePiece = 2;

    CTimberJointData() = default;
    CTimberJointData(const CTimberJointData&) = default;
    CTimberJointData& operator=(const CTimberJointData&) = default;
    virtual ~CTimberJointData() = default;

    CVTimeStamp* GetStamp() { return &m_stamp; }

    int GetPieces1() const { return m_pieces1; }
    void SetPieces1(int v) { m_pieces1 = v; }
    int GetPieces2() const { return m_pieces2; }
    void SetPieces2(int v) { m_pieces2 = v; }
    bool IsEvenSpacing1() const { return m_evenColumns; }
    void SetEvenSpacing1(bool v) { m_evenColumns = v; }
    bool IsEvenSpacing2() const { return m_evenRows; }
    void SetEvenSpacing2(bool v) { m_evenRows = v; }
    bool IsCircleLayout() const { return m_circleLayout; }
    void SetCircleLayout(bool v) { m_circleLayout = v; }
    double GetDiameter() const { return m_diameter; }
    void SetDiameter(double v) { m_diameter = v; }
    int GetColumns() const { return m_columns; }
    void SetColumns(int v) { m_columns = v; }
    int GetRows() const { return m_rows; }
    void SetRows(int v) { m_rows = v; }
    int GetOuterCount() const { return m_outerCount; }
    void SetOuterCount(int v) { m_outerCount = v; }
    int GetInnerCount() const { return m_innerCount; }
    void SetInnerCount(int v) { m_innerCount = v; }
    double GetOuterRadius() const { return m_outerRadius; }
    void SetOuterRadius(double v) { m_outerRadius = v; }
    double GetInnerRadius() const { return m_innerRadius; }
    void SetInnerRadius(double v) { m_innerRadius = v; }
    bool HasPlate() const { return m_plate; }
    void SetPlate(bool v) { m_plate = v; }
    double GetPlateHeight() const { return m_plateHeight; }
    void SetPlateHeight(double v) { m_plateHeight = v; }
    double GetPlateWidth() const { return m_plateWidth; }
    void SetPlateWidth(double v) { m_plateWidth = v; }
    // Angle between the dowel force and the grain of member 1.
    double GetAngle1() const { return m_angle1; }
    void SetAngle1(double v) { m_angle1 = v; }
    // Angle between the dowel force and the grain of member 2; for the joint
    // as a whole the angle between the members. Keeps its magnitude in the
    // absolute angle.
    double GetAngle() const { return m_angle; }
    void SetAngle(double v)
    {
        m_angle = v;
        UpdateAbsAngle();
    }
    double GetAbsAngle() const { return m_absAngle; }
    void UpdateAbsAngle() { m_absAngle = std::fabs(m_angle); }
    double GetWidth1() const { return m_width1; }
    void SetWidth1(double v) { m_width1 = v; }
    double GetHeight1() const { return m_height1; }
    void SetHeight1(double v) { m_height1 = v; }
    // Member 2's size, or the splice plate's when the joint has one.
    double GetWidth2() const { return m_plate ? m_plateWidth : m_width2; }
    double GetHeight2() const { return m_plate ? m_plateHeight : m_height2; }
    // Member 2's own size, whatever the plate flag (for copying the record).
    double GetMemberWidth2() const { return m_width2; }
    double GetMemberHeight2() const { return m_height2; }
    void SetWidth2(double v) { m_width2 = v; }
    void SetHeight2(double v) { m_height2 = v; }
    CString GetMaterialName1() const { return m_materialName1; }
    void SetMaterialName1(CString v) { m_materialName1 = std::move(v); }
    CString GetMaterialName2() const { return m_materialName2; }
    void SetMaterialName2(CString v) { m_materialName2 = std::move(v); }
    CString GetMaterialQuality1() const { return m_materialQuality1; }
    void SetMaterialQuality1(CString v) { m_materialQuality1 = std::move(v); }
    CString GetMaterialQuality2() const { return m_materialQuality2; }
    void SetMaterialQuality2(CString v) { m_materialQuality2 = std::move(v); }
    double GetN() const { return m_n; }
    void SetN(double v) { m_n = v; }
    double GetM() const { return m_m; }
    void SetM(double v) { m_m = v; }
    double GetQ() const { return m_q; }
    void SetQ(double v) { m_q = v; }

    // Copies every input field of the other record (the plate included)
    // through the setters; the own stamp stays.
    void CopyFieldsFrom(const CTimberJointData& other);

private:
    CVTimeStamp m_stamp;
    int m_pieces1 = kOnePiece;
    int m_pieces2 = kTwoPiece;
    bool m_evenColumns = false;
    bool m_evenRows = false;
    bool m_circleLayout = true;
    double m_diameter = 12.0;
    int m_columns = 3;
    int m_rows = 1;
    int m_outerCount = 8;
    int m_innerCount = 0;
    double m_outerRadius = 30.0;
    double m_innerRadius = 0.0;
    bool m_plate = false;
    double m_plateHeight = 0.0;
    double m_plateWidth = 0.0;
    double m_angle1 = 0.0;
    double m_angle = 0.0;
    double m_absAngle = 0.0;
    double m_width1 = 0.0;
    double m_width2 = 0.0;
    double m_height1 = 0.0;
    double m_height2 = 0.0;
    CString m_materialName1 = "0";
    CString m_materialName2 = "0";
    CString m_materialQuality1 = "0";
    CString m_materialQuality2 = "0";
    double m_n = 0.0;
    double m_m = 0.0;
    double m_q = 0.0;
};

// Results of the joint calculation. A calculation rewrites the fields it
// computes and leaves the others as they were. Error codes:
//  0 none; 1 layout does not fit / single dowel / no dowel; 2 rectangle rows
//  or columns 0; 3 circle outer radius or count 0; 4 inner radius and count
//  disagree; 5 outer radius out of range; 6 inner radius out of range;
//  7 too many dowels on a circle or a single dowel; 8 fewer dowels than
//  required; 9 required dowels do not fit; 10 diameter outside 8 to 30 mm;
//  11 no circle fits at this angle.
class CTimberJointR1
{
public:
    static constexpr int kNoError = 0;
    static constexpr int kLayoutFaulty = 1;
    static constexpr int kRectangleIncomplete = 2;
    static constexpr int kCircleIncomplete = 3;
    static constexpr int kInnerCircleIncomplete = 4;
    static constexpr int kOuterRadiusOutOfRange = 5;
    static constexpr int kInnerRadiusOutOfRange = 6;
    static constexpr int kCircleCountFaulty = 7;
    static constexpr int kTooFewDowels = 8;
    static constexpr int kNoRoom = 9;
    static constexpr int kDiameterOutOfRange = 10;
    static constexpr int kNoCircleAtAngle = 11;

    CTimberJointR1() = default;
    CTimberJointR1(const CTimberJointR1&) = default;
    CTimberJointR1& operator=(const CTimberJointR1&) = default;
    virtual ~CTimberJointR1() = default;

    CVTimeStamp* GetStamp() { return &m_stamp; }
    const CVTimeStamp* GetStamp() const { return &m_stamp; }
    void SetStamp(const CVTimeStamp& stamp) { m_stamp.Assign(stamp); }

    int GetErrorCode() const { return m_errorCode; }
    int SetErrorCode(int v) { return m_errorCode = v; }
    double GetPermissibleLoad() const { return m_permissibleLoad; }
    void SetPermissibleLoad(double v) { m_permissibleLoad = v; }
    double GetDowelLoad() const { return m_dowelLoad; }
    void SetDowelLoad(double v) { m_dowelLoad = v; }
    double GetUtilisation() const { return m_utilisation; }
    void SetUtilisation(double v) { m_utilisation = v; }
    int GetGoverningDowel() const { return m_governingDowel; }
    int SetGoverningDowel(int v) { return m_governingDowel = v; }
    double GetDowelStiffness() const { return m_dowelStiffness; }
    void SetDowelStiffness(double v) { m_dowelStiffness = v; }
    int GetRequiredCount() const { return m_requiredCount; }
    int SetRequiredCount(int v) { return m_requiredCount = v; }
    double GetStiffnessM() const { return m_stiffnessM; }
    void SetStiffnessM(double v) { m_stiffnessM = v; }
    double GetStiffnessN() const { return m_stiffnessN; }
    void SetStiffnessN(double v) { m_stiffnessN = v; }
    double GetStiffnessQ() const { return m_stiffnessQ; }
    void SetStiffnessQ(double v) { m_stiffnessQ = v; }
    int GetMaxCount1() const { return m_maxRows; }
    int SetMaxCount1(int v) { return m_maxRows = v; }
    int GetMaxCount2() const { return m_maxColumns; }
    int SetMaxCount2(int v) { return m_maxColumns = v; }
    double GetMaxOuterRadius() const { return m_maxOuterRadius; }
    void SetMaxOuterRadius(double v) { m_maxOuterRadius = v; }
    double GetMaxInnerRadius() const { return m_maxInnerRadius; }
    void SetMaxInnerRadius(double v) { m_maxInnerRadius = v; }
    double GetMinOuterRadius() const { return m_minOuterRadius; }
    void SetMinOuterRadius(double v) { m_minOuterRadius = v; }
    double GetMinInnerRadius() const { return m_minInnerRadius; }
    void SetMinInnerRadius(double v) { m_minInnerRadius = v; }
    int GetMaxOuterCount() const { return m_maxOuterCount; }
    int SetMaxOuterCount(int v) { return m_maxOuterCount = v; }
    int GetMaxInnerCount() const { return m_maxInnerCount; }
    int SetMaxInnerCount(int v) { return m_maxInnerCount = v; }
    int GetDowelCount() const { return m_dowelCount; }
    int SetDowelCount(int v) { return m_dowelCount = v; }
    double GetPieceThickness1() const { return m_pieceThickness1; }
    void SetPieceThickness1(double v) { m_pieceThickness1 = v; }
    double GetPieceThickness2() const { return m_pieceThickness2; }
    void SetPieceThickness2(double v) { m_pieceThickness2 = v; }
    double GetJointLength() const { return m_jointLength; }
    void SetJointLength(double v) { m_jointLength = v; }
    // One row per dowel: x along member 1 (column 0) and z across it
    // (column 1), in cm from the centre of the pattern.
    CMatrix<double>* GetDowelPositions() { return &m_positions; }
    const CMatrix<double>* GetDowelPositions() const { return &m_positions; }

private:
    CVTimeStamp m_stamp;
    int m_errorCode = 0;
    double m_permissibleLoad = 0.0;
    double m_dowelLoad = 0.0;
    double m_utilisation = 0.0;
    int m_governingDowel = 0;
    double m_dowelStiffness = 0.0;
    int m_requiredCount = 0;
    double m_stiffnessM = 0.0;
    double m_stiffnessN = 0.0;
    double m_stiffnessQ = 0.0;
    int m_maxRows = 0;
    int m_maxColumns = 0;
    double m_maxOuterRadius = 0.0;
    double m_maxInnerRadius = 0.0;
    double m_minOuterRadius = 0.0;
    double m_minInnerRadius = 0.0;
    int m_maxOuterCount = 0;
    int m_maxInnerCount = 0;
    int m_dowelCount = 0;
    double m_pieceThickness1 = 0.0;
    double m_pieceThickness2 = 0.0;
    double m_jointLength = 0.0;
    CMatrix<double> m_positions;
};
