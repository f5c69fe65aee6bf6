"""Instants of the principal moon phases, 1999..2100, in UT to the minute.

Meeus, Astronomical Algorithms (2nd ed.), ch. 49, with the planetary
corrections; Dynamical Time to UT with the Espenak & Meeus polynomials for
delta T (NASA Five Millennium Canon of Solar Eclipses). The coefficients keep
the printed values of those sources.
"""

import math

FIRST_YEAR = 1999
LAST_YEAR = 2100

# Letter and k offset of each phase, in the order the moon passes them
# after a new moon.
PHASES = (("N", 0.0), ("F", 0.25), ("M", 0.5), ("L", 0.75))

NEW_MOON_TERMS = (
    (-0.40720, 0, (0, 1, 0)), (0.17241, 1, (1, 0, 0)), (0.01608, 0, (0, 2, 0)),
    (0.01039, 0, (0, 0, 2)), (0.00739, 1, (-1, 1, 0)), (-0.00514, 1, (1, 1, 0)),
    (0.00208, 2, (2, 0, 0)), (-0.00111, 0, (0, 1, -2)), (-0.00057, 0, (0, 1, 2)),
    (0.00056, 1, (1, 2, 0)), (-0.00042, 0, (0, 3, 0)), (0.00042, 1, (1, 0, 2)),
    (0.00038, 1, (1, 0, -2)), (-0.00024, 1, (-1, 2, 0)), (-0.00007, 0, (2, 1, 0)),
    (0.00004, 0, (0, 2, -2)), (0.00004, 0, (3, 0, 0)), (0.00003, 0, (1, 1, -2)),
    (0.00003, 0, (0, 2, 2)), (-0.00003, 0, (1, 1, 2)), (0.00003, 0, (-1, 1, 2)),
    (-0.00002, 0, (-1, 1, -2)), (-0.00002, 0, (1, 3, 0)), (0.00002, 0, (0, 4, 0)),
)
FULL_MOON_TERMS = (
    (-0.40614, 0, (0, 1, 0)), (0.17302, 1, (1, 0, 0)), (0.01614, 0, (0, 2, 0)),
    (0.01043, 0, (0, 0, 2)), (0.00734, 1, (-1, 1, 0)), (-0.00515, 1, (1, 1, 0)),
    (0.00209, 2, (2, 0, 0)), (-0.00111, 0, (0, 1, -2)), (-0.00057, 0, (0, 1, 2)),
    (0.00056, 1, (1, 2, 0)), (-0.00042, 0, (0, 3, 0)), (0.00042, 1, (1, 0, 2)),
    (0.00038, 1, (1, 0, -2)), (-0.00024, 1, (-1, 2, 0)), (-0.00007, 0, (2, 1, 0)),
    (0.00004, 0, (0, 2, -2)), (0.00004, 0, (3, 0, 0)), (0.00003, 0, (1, 1, -2)),
    (0.00003, 0, (0, 2, 2)), (-0.00003, 0, (1, 1, 2)), (0.00003, 0, (-1, 1, 2)),
    (-0.00002, 0, (-1, 1, -2)), (-0.00002, 0, (1, 3, 0)), (0.00002, 0, (0, 4, 0)),
)
QUARTER_TERMS = (
    (-0.62801, 0, (0, 1, 0)), (0.17172, 1, (1, 0, 0)), (-0.01183, 1, (1, 1, 0)),
    (0.00862, 0, (0, 2, 0)), (0.00804, 0, (0, 0, 2)), (0.00454, 1, (-1, 1, 0)),
    (0.00204, 2, (2, 0, 0)), (-0.00180, 0, (0, 1, -2)), (-0.00070, 0, (0, 1, 2)),
    (-0.00040, 0, (0, 3, 0)), (-0.00034, 1, (-1, 2, 0)), (0.00032, 1, (1, 0, 2)),
    (0.00032, 1, (1, 0, -2)), (-0.00028, 2, (2, 1, 0)), (0.00027, 1, (1, 2, 0)),
    (-0.00005, 0, (-1, 1, -2)), (0.00004, 0, (0, 2, 2)), (-0.00004, 0, (1, 1, 2)),
    (0.00004, 0, (-2, 1, 0)), (0.00003, 0, (1, 1, -2)), (0.00003, 0, (3, 0, 0)),
    (0.00002, 0, (0, 2, -2)), (0.00002, 0, (-1, 1, 2)), (-0.00002, 0, (1, 3, 0)),
)
PLANETARY = (
    (0.000325, 299.77, 0.107408, -0.009173), (0.000165, 251.88, 0.016321, 0.0),
    (0.000164, 251.83, 26.651886, 0.0), (0.000126, 349.42, 36.412478, 0.0),
    (0.000110, 84.66, 18.206239, 0.0), (0.000062, 141.74, 53.303771, 0.0),
    (0.000060, 207.14, 2.453732, 0.0), (0.000056, 154.84, 7.306860, 0.0),
    (0.000047, 34.52, 27.261239, 0.0), (0.000042, 207.19, 0.121824, 0.0),
    (0.000040, 291.34, 1.844379, 0.0), (0.000037, 161.72, 24.198154, 0.0),
    (0.000035, 239.56, 25.513099, 0.0), (0.000023, 331.55, 3.592518, 0.0),
)


def _sin(deg):
    return math.sin(math.radians(deg))


def _cos(deg):
    return math.cos(math.radians(deg))


def phase_jde(k, letter):
    """Julian Ephemeris Day of the phase with lunation number k."""
    t = k / 1236.85
    jde = (2451550.09766 + 29.530588861 * k + 0.00015437 * t**2
           - 0.000000150 * t**3 + 0.00000000073 * t**4)
    e = 1 - 0.002516 * t - 0.0000074 * t**2
    m = 2.5534 + 29.10535670 * k - 0.0000014 * t**2 - 0.00000011 * t**3
    mp = (201.5643 + 385.81693528 * k + 0.0107582 * t**2
          + 0.00001238 * t**3 - 0.000000058 * t**4)
    f = (160.7108 + 390.67050284 * k - 0.0016118 * t**2
         - 0.00000227 * t**3 + 0.000000011 * t**4)
    omega = 124.7746 - 1.56375588 * k + 0.0020672 * t**2 + 0.00000215 * t**3

    terms = {"N": NEW_MOON_TERMS, "M": FULL_MOON_TERMS}.get(letter, QUARTER_TERMS)
    for coefficient, e_power, (cm, cmp, cf) in terms:
        jde += coefficient * e**e_power * _sin(cm * m + cmp * mp + cf * f)
    jde += -0.00017 * _sin(omega)
    if letter in ("F", "L"):
        w = (0.00306 - 0.00038 * e * _cos(m) + 0.00026 * _cos(mp)
             - 0.00002 * _cos(mp - m) + 0.00002 * _cos(mp + m) + 0.00002 * _cos(2 * f))
        jde += w if letter == "F" else -w
    for coefficient, a0, a1, a2 in PLANETARY:
        jde += coefficient * _sin(a0 + a1 * k + a2 * t**2)
    return jde


def delta_t_seconds(year):
    """Espenak & Meeus polynomial for TT - UT; year is a decimal year."""
    if year < 2005:
        u = year - 2000
        return (63.86 + 0.3345 * u - 0.060374 * u**2 + 0.0017275 * u**3
                + 0.000651814 * u**4 + 0.00002373599 * u**5)
    if year < 2050:
        u = year - 2000
        return 62.92 + 0.32217 * u + 0.005589 * u**2
    return -20 + 32 * ((year - 1820) / 100) ** 2 - 0.5628 * (2150 - year)


def calendar_from_jd(jd):
    """Gregorian (year, month, day, fraction of day) of a Julian day (Meeus ch. 7)."""
    z = math.floor(jd + 0.5)
    frac = jd + 0.5 - z
    alpha = math.floor((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - math.floor(alpha / 4)
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    day = b - d - math.floor(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    return year, month, day, frac


def to_ut_minute(jde):
    """(year, month, day, hour, minute) of the instant in UT, rounded to the minute."""
    year = calendar_from_jd(jde)[0]
    jd_ut = jde - delta_t_seconds(year + 0.5) / 86400.0
    minutes = math.floor((jd_ut + 0.5) * 1440 + 0.5)
    day_number, minute_of_day = divmod(minutes, 1440)
    y, m, d, _ = calendar_from_jd(day_number - 0.5 + 1e-9)
    return y, m, d, minute_of_day // 60, minute_of_day % 60


def phase_events():
    """Every principal phase of FIRST_YEAR..LAST_YEAR in time order:
    (year, month, "PDDHHMM") by the UT date."""
    events = []
    k0 = math.floor((FIRST_YEAR - 1 - 2000) * 12.3685)
    k1 = math.ceil((LAST_YEAR + 2 - 2000) * 12.3685)
    for lunation in range(k0, k1):
        for letter, offset in PHASES:
            y, m, d, hh, mm = to_ut_minute(phase_jde(lunation + offset, letter))
            if FIRST_YEAR <= y <= LAST_YEAR:
                events.append((y, m, f"{letter}{d:02d}{hh:02d}{mm:02d}"))
    return events
