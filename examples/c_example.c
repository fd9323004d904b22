/* Ammonia properties from plain C: the global instance, a value at (p, x),
 * the state at a temperature and an enthalpy, the saturation record at a
 * pressure and a unit conversion. */
#include <stdio.h>

#include <r717/r717.h>

int main(void) {
    char name[14] = "";
    double p = 1.4e6, x = 1.2;
    double T, Ts, h, rho, s, Cp, mu, lambda, CpCv, n_is, c, dTglide;
    double rhosl, rhosv, hsl, hsv, ssl, ssv, Cpsl, Cpsv, musl, musv, lambdasl, lambdasv,
        sigma, csl, csv;
    double celsius = 100.0;
    int err = 0;

    InitialDll();
    InitialDll2();

    getName(name);
    printf("fluid: %s\n", name);
    printf("T_px(%g Pa, %g) = %.6f K\n", p, x, T_px(&p, &x));

    /* The state from T and h: the inputs sit at their own places and come
     * back as the values of the solved state. */
    T = 300.0;
    h = 1.4e6;
    computeGenValues_Th(&p, &x, &T, &Ts, &h, &rho, &s, &Cp, &mu, &lambda, &CpCv, &n_is, &c,
                        &dTglide, &err);
    /* 501: a two-phase state, filled all the same. */
    printf("state at T = 300 K, h = 1.4e6 J/kg: p = %.1f Pa, x = %.6f, rho = %.4f kg/m3, "
           "error %d\n",
           p, x, rho, err);

    err = 0;
    p = 1.0e6;
    computeSatValues_px(&p, &x, &rhosl, &rhosv, &hsl, &hsv, &ssl, &ssv, &Cpsl, &Cpsv, &musl,
                        &musv, &lambdasl, &lambdasv, &sigma, &csl, &csv, &err);
    printf("saturation at %g Pa: hsl = %.1f J/kg, hsv = %.1f J/kg, error %d\n", p, hsl, hsv,
           err);

    printf("C_to_F(%g) = %g\n", celsius, C_to_F(&celsius));

    ReleaseDll2();
    ReleaseDll();
    return 0;
}
