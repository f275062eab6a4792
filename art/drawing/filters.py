"""Filters that pictures carry with them: the light of the place a thing stands in, and the
finer stone relief of a room's backdrop."""

NIGHT = ('<filter id="night" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
         'values=".5 .05 .04 0 .01  .04 .56 .08 0 .015  .05 .12 .78 0 .05  0 0 0 1 0"/></filter>')
CELLAR_DIM = ('<filter id="cellar" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
              'values=".74 .05 .02 0 0  .04 .68 .03 0 0  .02 .05 .6 0 0  0 0 0 1 0"/></filter>')
DUSK = ('<filter id="dusk" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values=".62 .06 .04 0 .01  .04 .66 .08 0 .015  .04 .1 .82 0 .04  0 0 0 1 0"/></filter>')
# the high sun of a midsummer noon: warm straw-white, the blue kept a little back
NOON = ('<filter id="noon" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values="1.02 .05 .02 0 .03  .03 .98 .03 0 .025  .02 .04 .86 0 .01  0 0 0 1 0"/></filter>')
# a kitchen lit by its hearth: amber over everything, the window's blue kept in the shadows
HEARTH = ('<filter id="hearth" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values="1.02 .06 .02 0 .02  .04 .9 .03 0 .01  .02 .04 .78 0 0  0 0 0 1 0"/></filter>')
# a cove at first light: rose-grey, the shadows bluish
DAWN = ('<filter id="dawn" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
        'values=".86 .06 .04 0 .03  .04 .78 .08 0 .02  .05 .08 .84 0 .04  0 0 0 1 0"/></filter>')
# a cave lit by tallow lamps: warm and low
TALLOW = ('<filter id="tallow" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values=".92 .08 .02 0 .03  .05 .76 .03 0 .01  .02 .04 .56 0 0  0 0 0 1 0"/></filter>')
# inside a circus tent: the sun glowing through scarlet and cream canvas, warm and rosy
CANVAS = ('<filter id="canvas" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values="1.04 .06 .02 0 .03  .03 .92 .03 0 .01  .02 .04 .82 0 0  0 0 0 1 0"/></filter>')
# a bright spring morning outdoors: clear, a touch of warm sun, the shade kept blue
SPRING = ('<filter id="spring" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
          'values="1.02 .03 0 0 .02  .02 1 .02 0 .015  .02 .04 .96 0 .02  0 0 0 1 0"/></filter>')
TINTS = {"canvas": CANVAS, "spring": SPRING, "dusk": DUSK, "night": NIGHT, "cellar": CELLAR_DIM, "noon": NOON, "hearth": HEARTH, "dawn": DAWN,
         "tallow": TALLOW}


def lit(light, body):
    """A picture's body (or part of one) under the light of the place it stands in, one of TINTS."""
    return f'<defs>{TINTS[light]}</defs><g filter="url(#{light})">{body}</g>'

ROOM_RELIEF = (
    '<filter id="stone-room" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
    '<feTurbulence type="fractalNoise" baseFrequency=".035" numOctaves="3" seed="3" result="grain"/>'
    '<feTurbulence type="fractalNoise" baseFrequency=".11" numOctaves="2" seed="8" result="pits"/>'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="2.2" result="edge"/>'
    '<feComposite in="edge" in2="grain" operator="arithmetic" k2=".7" k3=".5" result="h1"/>'
    '<feComposite in="h1" in2="pits" operator="arithmetic" k2="1" k3=".09" k4="-.045" result="height"/>'
    '<feDiffuseLighting in="height" surfaceScale="9" diffuseConstant="1.3" lighting-color="#fff6e8" result="light">'
    '<feDistantLight azimuth="225" elevation="48"/></feDiffuseLighting>'
    '<feComposite in="light" in2="SourceGraphic" operator="arithmetic" k1="1" result="lit"/>'
    '<feTurbulence type="fractalNoise" baseFrequency=".012" numOctaves="2" seed="21" result="slow"/>'
    '<feColorMatrix in="slow" type="matrix" values="0 0 0 0 .16  0 0 0 0 .17  0 0 0 0 .10  2.2 0 0 0 -1.05" result="stain"/>'
    '<feComposite in="stain" in2="lit" operator="over"/><feComposite in2="SourceAlpha" operator="in"/></filter>')
