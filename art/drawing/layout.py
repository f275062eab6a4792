"""Turning the builder's clips into the layout the packer reads."""


def fold_first_keys(node):
    """A key on a child's first frame is its pose there: written as the child's own fields."""
    if isinstance(node, dict):
        keys = node.get("keys")
        if isinstance(keys, dict):
            first = node["frames"][0] if isinstance(node.get("frames"), list) else 1
            if first in keys:
                node.update(keys.pop(first))
            if not keys:
                node.pop("keys")
        for v in node.values():
            fold_first_keys(v)
    elif isinstance(node, list):
        for v in node:
            fold_first_keys(v)


def inline(clips, node, seen=(), span=None):
    """Replaces each `is:` of a clip of ours by the clip itself, merged with its placement, so that
    the packer bakes a picture only at the sizes at which it is shown (a clip kept under `clips:`
    is also baked at full size). A child cannot hold both a frame range in its parent and frames of
    its own: inside a clip of `span` frames such a child lives on all of them instead, hidden by
    keys outside its range."""
    if isinstance(node, list):
        return [inline(clips, v, seen, span) for v in node]
    if not isinstance(node, dict):
        return node
    own = node.get("frames") if isinstance(node.get("frames"), int) else None
    out = {k: inline(clips, v, seen, own if k == "children" else None) for k, v in node.items()}
    ref = out.get("is")
    if isinstance(ref, str) and ref in clips and ref not in seen:
        body = clips[ref]
        if isinstance(out.get("frames"), list) and "frames" in body:
            if not span or "keys" in out or "visible" in out:
                return out
            a, b = out.pop("frames")
            keys = {a: {"visible": True}} if a > 1 else {}
            if b < span:
                keys[b + 1] = {"visible": False}
            out["visible"] = a == 1
            if keys:
                out["keys"] = keys
        merged = inline(clips, body, seen + (ref,))
        place = {k: v for k, v in out.items() if k != "is"}
        clash = set(place) & set(merged) - {"name"}
        if clash:
            return out
        return {**merged, **place}
    return out


def used_clips(clips, doc):
    """The names of our clips that `doc` places, directly or through other clips."""
    used = set()

    def refs(node):
        if isinstance(node, dict):
            if isinstance(node.get("is"), str) and node["is"] in clips and node["is"] not in used:
                used.add(node["is"])
                refs(inline(clips, clips[node["is"]]))
            for v in node.values():
                refs(v)
        elif isinstance(node, list):
            for v in node:
                refs(v)
    refs(doc)
    return used
