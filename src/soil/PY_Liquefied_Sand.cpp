// The curve of fully liquefied sand after Rollins et al. (2005): its
// coefficients at a normalized depth, its resistance and its inverse.
#include "soil/PY_Liquefied_Sand.h"

#include <cmath>

namespace quirn {

double Rollins_Normalized_Depth(int L, double zg_m, double gamma_kNm3)
{
    if (L == 1) return zg_m;
    return gamma_kNm3 * zg_m / 10.0;
}

Rollins_Curve Rollins_Coefficients(double zn)
{
    Rollins_Curve r;
    r.zn = zn;
    const double x = zn + 1.0;
    r.A = 3.0e-7 * std::pow(x, 6.05);
    r.B = 2.8 * std::pow(x, 0.11);
    r.C = 2.85 * std::pow(x, -0.41);
    r.P150 = Rollins_P(r, 150.0);
    return r;
}

double Rollins_P(const Rollins_Curve& r, double y_mm)
{
    return r.A * std::pow(r.B * y_mm, r.C);
}

double Rollins_Y_At_P(const Rollins_Curve& r, double p)
{
    return std::exp(std::log(p / r.A) / r.C - std::log(r.B));
}

} // namespace quirn
