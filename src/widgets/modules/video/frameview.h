#pragma once

#include <QImage>
#include <QWidget>

class QVideoFrame;

// The help video's screen: paints the latest frame, its aspect ratio kept, centred on black.
// A plain widget: a video widget sets up OpenGL for its own window when it is first shown, which
// took the click on "Video" 50 ms of the GUI thread before the first frame could show.
class FrameView : public QWidget
{
public:
    explicit FrameView(QWidget *parent = nullptr);

    void setFrame(const QVideoFrame &frame);
    bool hasFrame() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
