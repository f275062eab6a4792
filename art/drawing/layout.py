"""Turning the builder's clips into the layout the packer reads: each clip of ours that the scenes
place becomes a part, and is placed by name."""

CLIP_FIELDS = {"labels", "stops", "svg", "box", "text", "hit", "input", "passes", "dense", "children"}


def shown_by_keys(clips, node, span=None):
    """A clip with frames of its own, placed for a range of its parent's frames, lives on all of the
    parent's frames instead, hidden by keys outside its range: code that sets its frame before the
    parent reaches the range finds it. `span` is the frames of the clip whose children these are."""
    if isinstance(node, list):
        return [shown_by_keys(clips, v, span) for v in node]
    if not isinstance(node, dict):
        return node
    own = node.get("frames") if isinstance(node.get("frames"), int) else None
    out = {k: shown_by_keys(clips, v, own if k == "children" else None) for k, v in node.items()}
    ref = out.get("is")
    body = clips.get(ref) if isinstance(ref, str) else None
    if body and CLIP_FIELDS & set(out):
        # a placement that changes the clip's own fields (its input, say) is that clip written in place
        return shown_by_keys(clips, {**body, **{k: v for k, v in out.items() if k != "is"}}, span)
    if body and "frames" in body and isinstance(out.get("frames"), list) and span \
            and "keys" not in out and "visible" not in out:
        a, b = out.pop("frames")
        keys = {a: {"visible": True}} if a > 1 else {}
        if b < span:
            keys[b + 1] = {"visible": False}
        out["visible"] = a == 1
        if keys:
            out["keys"] = keys
    return out


def used_clips(clips, doc):
    """The names of our clips that `doc` places, directly or through other clips, in the order of `clips`."""
    used = set()

    def refs(node):
        if isinstance(node, dict):
            if isinstance(node.get("is"), str) and node["is"] in clips and node["is"] not in used:
                used.add(node["is"])
                refs(clips[node["is"]])
            for v in node.values():
                refs(v)
        elif isinstance(node, list):
            for v in node:
                refs(v)
    refs(doc)
    return [n for n in clips if n in used]
