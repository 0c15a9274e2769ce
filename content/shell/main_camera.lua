-- The camera that shows the room, fitted to the nearest screen shape. `effects` is a list of more components.
return function(effects)
    return node { name = "Main Camera", tag = "MainCamera",
        C.Camera { background = "#f1dfc2" },
        C.AspectCamera { backgroundColor = "#2e1a0e" },
        effects,
    }
end
