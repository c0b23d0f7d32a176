// ManderParams: the confined-concrete parameters of a confined section (kinds
// 12 and 13) and the strain-hardening data of its bars (owned by the pile
// section analysis; set once per confined section before its curves).
#pragma once
#include "data/FArray.h"

namespace quirn {

struct ManderParams_Block {
    double rd_Fcc;          // confined concrete strength f'cc (ksi or kPa)
    double rd_EpsCC;        // strain at f'cc (-)
    double rd_ManderR;      // exponent r of the confined-concrete law (-)
    double rd_EpsCU;        // ultimate strain of the confined concrete (-)
    double rd_EpsSU;        // ultimate strain of the bars (-)
    double rd_FsuRatio;     // ratio of ultimate to yield stress of the bars (-)
    double rd_EpsSH;        // strain at the onset of bar strain hardening (-)
    Logical b_BarHardening; // the bars follow the strain-hardening law
};
inline ManderParams_Block ManderParams;

} // namespace quirn
