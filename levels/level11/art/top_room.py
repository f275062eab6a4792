"""The big top's backdrop: inside the great tent, the scarlet and cream canvas glowing with the sun,
the sawdust ring in its painted ring fence, the king pole, the tiers of benches, the bright
entrance flap on the left."""


def backdrop():
    sky = '<rect width="800" height="500" fill="url(#canvas-cream)"/>'
    stripes = "".join(f'<path d="M400 -40 L{x} 300 L{x + 60} 300 Z" fill="url(#canvas-red)"/>' for x in range(-400, 1200, 120))
    ring = ('<ellipse cx="400" cy="400" rx="420" ry="110" fill="url(#sawdust)"/>'
            '<ellipse cx="400" cy="330" rx="420" ry="50" fill="#c8241e" stroke="#fff6dc" stroke-width="6"/>')
    pole = '<rect x="392" y="0" width="22" height="330" fill="url(#painted-wood)"/>'
    flap = '<path d="M0 110 L80 110 L80 430 L0 440 Z" fill="#fff8d0"/><path d="M0 440 L80 430 L160 500 L0 500 Z" fill="#e8f4c0" opacity=".6"/>'
    return sky + stripes + '<rect y="250" width="800" height="250" fill="url(#sawdust)"/>' + ring + pole + flap


def draw(pkg):
    import palette
    body = backdrop()
    pkg.backdrop("main1", palette.GRADIENTS.named_in(body) + body, "the big top, the sun glowing through its striped canvas")
