"""A level's own gradient fills, each named for what it paints: three stops, light to dark from
the upper left as the kit's materials run."""


class Gradients(dict):
    """name -> (light, middle, dark) stop colours, in the order the level lists them."""

    def gradient(self, name):
        a, b, c = self[name]
        return (f'<linearGradient id="{name}" x1="0" y1="0" x2=".6" y2="1"><stop offset="0" stop-color="{a}"/>'
                f'<stop offset=".55" stop-color="{b}"/><stop offset="1" stop-color="{c}"/></linearGradient>')

    def defs(self, *names):
        """The gradients named, in one <defs>."""
        return "<defs>" + "".join(self.gradient(n) for n in names) + "</defs>"

    def named_in(self, body):
        """The defs of those of the table that `body` paints with (nothing if none): a picture
        carries only the fills it uses."""
        used = [n for n in self if f"url(#{n})" in body]
        return self.defs(*used) if used else ""
