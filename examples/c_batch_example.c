/* Many states in one call from plain C: the states along an isobar from
 * (p, h), bicubically, without a global instance, with each code's text. */
#include <stdio.h>

#include <r717/r717.h>

#define STATES 5

int main(void) {
    const double p[STATES] = {1.4e6, 1.4e6, 1.4e6, 1.4e6, 2.0e7};
    const double h[STATES] = {2.0e5, 6.0e5, 1.2e6, 1.6e6, 1.6e6};
    r717_gen_record states[STATES];
    r717_sat_record saturation[STATES];
    int codes[STATES], i;

    if (r717_gen_values(R717_PAIR_PH, STATES, p, h, states, codes, R717_BICUBIC) != 0) return 1;
    for (i = 0; i < STATES; ++i)
        printf("p = %.6g Pa, h = %.6g J/kg: T = %.6f K, x = %.6f, code %d (%s)\n", p[i], h[i],
               states[i].T, states[i].x, codes[i], r717_error_message(codes[i]));
    if (r717_sat_values(R717_PAIR_PH, STATES, p, h, saturation, codes, R717_BICUBIC) != 0)
        return 1;
    printf("hsl at %.6g Pa = %.6f J/kg\n", p[0], saturation[0].hsl);
    return 0;
}
