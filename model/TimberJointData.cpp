/*
 * Copies one joint input record field by field through its setters, so the absolute angle is
 * recomputed rather than copied. The target's stamp stays unchanged.
 */
#include "model/TimberJointData.h"

void CTimberJointData::CopyFieldsFrom(const CTimberJointData& other)
{
    SetPieces1(other.GetPieces1());
    SetPieces2(other.GetPieces2());
    SetEvenSpacing1(other.IsEvenSpacing1());
    SetEvenSpacing2(other.IsEvenSpacing2());
    SetCircleLayout(other.IsCircleLayout());
    SetPlate(other.HasPlate());
    SetAngle1(other.GetAngle1());
    // SetAngle also recomputes the absolute angle from the copied value.
    SetAngle(other.GetAngle());
    SetWidth1(other.GetWidth1());
    // The member-size getters are used because GetWidth2 and GetHeight2 return the plate size when
    // a plate is set. Copying through them would replace member 2's own size with the plate's.
    SetWidth2(other.GetMemberWidth2());
    SetHeight1(other.GetHeight1());
    SetHeight2(other.GetMemberHeight2());
    SetDiameter(other.GetDiameter());
    SetPlateWidth(other.GetPlateWidth());
    SetPlateHeight(other.GetPlateHeight());
    SetM(other.GetM());
    SetN(other.GetN());
    SetQ(other.GetQ());
    SetOuterRadius(other.GetOuterRadius());
    SetInnerRadius(other.GetInnerRadius());
    SetRows(other.GetRows());
    SetColumns(other.GetColumns());
    SetOuterCount(other.GetOuterCount());
    SetInnerCount(other.GetInnerCount());
    SetMaterialName1(other.GetMaterialName1());
    SetMaterialName2(other.GetMaterialName2());
    SetMaterialQuality1(other.GetMaterialQuality1());
    SetMaterialQuality2(other.GetMaterialQuality2());
}
