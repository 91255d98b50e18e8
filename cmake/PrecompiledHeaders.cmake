# The Qt headers that most files use are compiled twice in all: without a screen, and with widgets.
# Whole modules would be slower: every file pays for the templates that they leave to instantiate.

set(QUORLEND_QT_headless Qt6::Core Qt6::Gui Qt6::Network Qt6::Xml)
set(QUORLEND_QT_gui ${QUORLEND_QT_headless} Qt6::Widgets)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
foreach(kind headless gui)
    add_library(precompiled_${kind} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(precompiled_${kind} PROPERTIES AUTOMOC OFF)
    target_link_libraries(precompiled_${kind} PRIVATE ${QUORLEND_QT_${kind}})
    target_precompile_headers(precompiled_${kind} PRIVATE
        <QAbstractItemModel> <QCoreApplication> <QDateTime> <QDir> <QDomDocument> <QHash> <QMap> <QPointer>
        <QProcess> <QSet> <QTextStream> <QTimer> <QVariant>)
endforeach()
target_precompile_headers(precompiled_gui PRIVATE
    <QAbstractItemView> <QAction> <QApplication> <QBoxLayout> <QDialog> <QLabel> <QMenu> <QMouseEvent> <QPainter>)

# Gives the target the Qt modules of its kind ("headless" or "gui") and their precompiled headers.
function(quorlend_use_qt target kind)
    target_link_libraries(${target} PUBLIC ${QUORLEND_QT_${kind}})
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()
