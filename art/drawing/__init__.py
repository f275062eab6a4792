"""The kit's drawing library: what a level's draw script draws its pictures and lays out its
package with. `PackageBuilder` keeps the pictures, clips and scenes; the modules beside it hold
the SVG primitives, the perspective rooms, the containers, the dials and the close-up framing."""
from .package import PackageBuilder  # noqa: F401
